#pragma once
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// A bad configuration value; the message names the key ("tracking.server: expected text").
struct ConfigError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads one JSON object of a configuration file into typed values. A key that is absent
// leaves the value as it was (the built-in default); a value of the wrong type, and any
// key that nobody read (checked by finish()), throws ConfigError naming the key.
class ConfigSection {
public:
    ConfigSection(const nlohmann::json& object, std::string path);

    void read(std::string_view key, std::string& out);
    void read(std::string_view key, bool& out);
    void read(std::string_view key, int& out);
    void read(std::string_view key, double& out);
    // An object whose members are all text.
    void read(std::string_view key, std::map<std::string, std::string>& out);
    // A nested object, or an empty one when absent (so its reader sees only defaults).
    ConfigSection section(std::string_view key);
    bool has(std::string_view key) const;
    const std::string& path() const { return path_; }
    // Throws for the first key of the object that no read asked for.
    void finish() const;

private:
    const nlohmann::json* find(std::string_view key);
    [[noreturn]] void fail(std::string_view key, std::string_view what) const;

    nlohmann::json object_;
    std::string path_;
    std::set<std::string, std::less<>> seen_;
};
