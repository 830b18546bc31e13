#pragma once
#include <string_view>

// Why the advertising service refused an initialisation, a load or a show. The log
// lines of the game write these by name.
enum class AdError {
    INTERNAL_ERROR,
    INVALID_ARGUMENT,
    NOT_INITIALIZED,
    NO_FILL,
    NOT_READY,
    ALREADY_SHOWING,
    TIMEOUT,
};

// How a shown advert ended: watched to its end, closed early, or neither known.
enum class AdCompletion {
    COMPLETED,
    SKIPPED,
    UNKNOWN,
};

std::string_view AdErrorName(AdError error);
std::string_view AdCompletionName(AdCompletion completion);
