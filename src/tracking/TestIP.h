#pragma once
#include <optional>
#include <string>
#include <string_view>

// The address-echo service's answer: {"ip": "..."}; other members are ignored.
struct TestIP {
    // Absent when the answer has no text member "ip".
    std::optional<std::string> ip;

    // Empty when the text is not a JSON object.
    static std::optional<TestIP> FromJson(std::string_view text);
};
