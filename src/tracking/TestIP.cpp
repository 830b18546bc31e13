/*
 * Keeps two failures apart: unparsable text gives no record, a missing "ip" gives a record without
 * one.
 */
#include "tracking/TestIP.h"

#include "platform/json/JsonReader.h"

std::optional<TestIP> TestIP::FromJson(std::string_view text) {
    auto reader = JsonReader::Parse(text);
    if (!reader) return std::nullopt;
    TestIP record;
    reader->read("ip", record.ip);
    return record;
}
