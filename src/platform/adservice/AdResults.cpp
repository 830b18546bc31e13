/*
 * Turns the service's error and completion values into text, by a linear search through one
 * constant table for each enumeration.
 */
#include "platform/adservice/AdResults.h"

#include <array>
#include <utility>

namespace {
constexpr std::array<std::pair<AdError, std::string_view>, 7> ErrorNames{{
    {AdError::INTERNAL_ERROR, "INTERNAL_ERROR"},
    {AdError::INVALID_ARGUMENT, "INVALID_ARGUMENT"},
    {AdError::NOT_INITIALIZED, "NOT_INITIALIZED"},
    {AdError::NO_FILL, "NO_FILL"},
    {AdError::NOT_READY, "NOT_READY"},
    {AdError::ALREADY_SHOWING, "ALREADY_SHOWING"},
    {AdError::TIMEOUT, "TIMEOUT"},
}};

constexpr std::array<std::pair<AdCompletion, std::string_view>, 3> CompletionNames{{
    {AdCompletion::COMPLETED, "COMPLETED"},
    {AdCompletion::SKIPPED, "SKIPPED"},
    {AdCompletion::UNKNOWN, "UNKNOWN"},
}};

// A value missing from the table comes back as "UNKNOWN" instead of failing. The returned view
// points at a string literal, so it stays valid after the call and callers need not copy it.
template <class Table, class Value>
std::string_view nameIn(const Table& table, Value value) {
    for (auto& [v, name] : table)
        if (v == value) return name;
    return "UNKNOWN";
}
}  // namespace

std::string_view AdErrorName(AdError error) { return nameIn(ErrorNames, error); }

std::string_view AdCompletionName(AdCompletion completion) { return nameIn(CompletionNames, completion); }
