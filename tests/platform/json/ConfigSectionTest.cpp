/*
 * Reads parsed JSON through named sections. A key that is present overwrites the caller's
 * variable, an absent one leaves its default, and a bad value or a key left unread ends in a
 * ConfigError that names its full path.
 */
#include <gtest/gtest.h>

#include "platform/json/ConfigSection.h"

TEST(ConfigSectionReading, KeepsDefaultsReadsValuesAndNamesBadKeys) {
    auto json = nlohmann::json::parse(R"({"server": "http://x", "count": 3, "flags": {"on": true}})");
    ConfigSection top(json, "tracking");
    std::string server = "default", missing = "kept";
    int count = 0;
    top.read("server", server);
    top.read("missing", missing);
    top.read("count", count);
    auto flags = top.section("flags");
    bool on = false;
    flags.read("on", on);
    flags.finish();
    // Passes although "flags" was never given to read(): opening it with section() counts as using
    // the key.
    top.finish();
    EXPECT_EQ(server, "http://x");
    EXPECT_EQ(missing, "kept");
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(on);

    auto bad = nlohmann::json::parse(R"({"server": 5, "extra": 1})");
    ConfigSection wrongType(bad, "tracking");
    try {
        wrongType.read("server", server);
        FAIL();
    } catch (const ConfigError& e) {
        // The path is the section's name, a dot and the key.
        EXPECT_STREQ(e.what(), "tracking.server: expected text");
    }
    ConfigSection unknown(nlohmann::json::parse(R"({"extra": 1})"), "tracking");
    try {
        unknown.finish();
        FAIL();
    } catch (const ConfigError& e) {
        EXPECT_STREQ(e.what(), "tracking.extra: unknown key");
    }
}
