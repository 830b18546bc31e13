/*
 * Parses text into a JSON object and copies out members that are text.
 */
#include "platform/json/JsonReader.h"

std::optional<JsonReader> JsonReader::Parse(std::string_view text) {
    // The false turns exceptions off: bad text gives a discarded value.
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return JsonReader(std::move(parsed));
}

bool JsonReader::read(std::string_view key, std::optional<std::string>& out) const {
    auto it = object_.find(std::string(key));
    if (it == object_.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}
