#include <gtest/gtest.h>

#include "platform/json/ConfigSection.h"
#include "tracking/Milestones.h"
#include "tracking/TrackingConfig.h"

namespace {
// Starts from the defaults, so a key missing from the text keeps its default value. The section
// name given here is the prefix of the key paths in the error messages.
TrackingConfig Read(const char* text) {
    ConfigSection section(nlohmann::json::parse(text), "tracking");
    TrackingConfig config;
    config.read(section);
    return config;
}

// Returns a plain text when nothing is thrown, so a value wrongly accepted shows up as a readable
// mismatch. Only ConfigError is caught; another exception, such as one from broken JSON, ends the
// test as a failure.
std::string ErrorOf(const char* text) {
    try {
        Read(text);
    } catch (const ConfigError& e) {
        return e.what();
    }
    return "no error";
}
}  // namespace

TEST(TrackingConfiguration, DefaultsStayOnThisMachineWithPlaceholdersOfTheRightLength) {
    TrackingConfig config;
    for (const std::string* address : {&config.server, &config.postbackServer})
        EXPECT_TRUE(address->starts_with("http://127.0.0.1")) << *address;
    EXPECT_EQ(config.addressEcho, "") << "no address service unless one is configured";
    for (const Milestone& m : Milestones()) EXPECT_EQ(config.eventKey(m.flag).size(), 12u) << m.flag;
    EXPECT_EQ(config.eventKey("demo").size(), 12u);
    EXPECT_EQ(config.interstitialToken.size(), 16u);
    EXPECT_EQ(config.demoToken.size(), 14u);
    EXPECT_EQ(config.testToken.size(), 9u);
}

TEST(TrackingConfiguration, ReadsEveryKeyOverTheDefaults) {
    TrackingConfig config = Read(R"({
        "server": "https://track.example/", "postback_server": "http://post.example:8080",
        "address_echo": "https://echo.example",
        "event_keys": {"30sec": "Abcdef123456", "Level50Reached": "Zyxwvu654321", "demo": "Demo12345678"},
        "interstitial_token": "T16-------------", "demo_token": "D14-----------", "test_token": "T9-------"})");
    EXPECT_EQ(config.server, "https://track.example");
    EXPECT_EQ(config.postbackServer, "http://post.example:8080");
    EXPECT_EQ(config.addressEcho, "https://echo.example");
    EXPECT_EQ(config.eventKey("30sec"), "Abcdef123456");
    EXPECT_EQ(config.eventKey("Level50Reached"), "Zyxwvu654321");
    EXPECT_EQ(config.eventKey("demo"), "Demo12345678");
    EXPECT_EQ(config.eventKey("60sec"), TrackingConfig{}.eventKey("60sec"));
    EXPECT_EQ(config.interstitialToken, "T16-------------");
    EXPECT_EQ(config.demoToken, "D14-----------");
    EXPECT_EQ(config.testToken, "T9-------");
    EXPECT_EQ(Read(R"({"address_echo": ""})").addressEcho, "") << "an empty address service is none";
}

TEST(TrackingConfiguration, RefusesBadValuesNamingTheKeyAndNeverTheSecret) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {R"({"nonsense": 1})", "tracking.nonsense: unknown key"},
        {R"({"server": 5})", "tracking.server: expected text"},
        {R"({"server": ""})", "tracking.server: expected an http:// or https:// address"},
        {R"({"server": "ftp://host"})", "tracking.server: expected an http:// or https:// address"},
        {R"({"address_echo": "file:///etc/passwd"})", "tracking.address_echo: expected an http:// or https:// address"},
        {R"({"postback_server": "http://host/a b"})", "tracking.postback_server: an address holds no blanks or control characters"},
        {R"({"server": "http://host\r\nX: 1"})", "tracking.server: an address holds no blanks or control characters"},
        {R"({"server": "http://127.0.0.1:8080/#frag"})", "tracking.server: expected a scheme, host, port and path only (no query, fragment or user info)"},
        {R"({"postback_server": "https://host/base?x=1"})", "tracking.postback_server: expected a scheme, host, port and path only (no query, fragment or user info)"},
        {R"({"address_echo": "http://user:pw@host"})", "tracking.address_echo: expected a scheme, host, port and path only (no query, fragment or user info)"},
        {R"({"event_keys": {"Level6Reached": "SecretKey123"}})", "tracking.event_keys.Level6Reached: not a milestone name"},
        {R"({"event_keys": {"30sec": 12}})", "tracking.event_keys.30sec: expected text"},
        {R"({"event_keys": "SecretKey123"})", "tracking.event_keys: expected an object of texts"},
        {R"({"demo_token": true})", "tracking.demo_token: expected text"},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.text), c.error) << c.text;
}
