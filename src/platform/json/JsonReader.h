#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// Reads the members of one JSON object into a record's fields.
class JsonReader {
public:
    // Empty when the text is not a JSON object.
    static std::optional<JsonReader> Parse(std::string_view text);

    // Fills `out` from a text member; leaves it as it was when the member is absent or
    // not text, and says which happened.
    bool read(std::string_view key, std::optional<std::string>& out) const;

private:
    explicit JsonReader(nlohmann::json object) : object_(std::move(object)) {}
    nlohmann::json object_;
};
