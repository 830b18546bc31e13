/*
 * Checks and copies typed values out of a private copy of one JSON object. Each lookup made by a
 * read or a nested section notes its key, and the final check compares the object's keys with
 * those notes, so it must come after all the reads.
 */
#include "platform/json/ConfigSection.h"

#include "platform/base/Excerpt.h"

// A null value counts as an empty object, so every read then keeps its default.
ConfigSection::ConfigSection(const nlohmann::json& object, std::string path)
    : object_(object.is_null() ? nlohmann::json::object() : object), path_(std::move(path)) {
    if (!object_.is_object()) throw ConfigError(path_ + ": expected an object");
}

void ConfigSection::fail(std::string_view key, std::string_view what) const {
    std::string name = path_.empty() ? Excerpt(key) : path_ + "." + Excerpt(key);
    throw ConfigError(name + ": " + std::string(what));
}

const nlohmann::json* ConfigSection::find(std::string_view key) {
    // Noted before the lookup, so the key counts as asked for whether or not it is present.
    seen_.emplace(key);
    auto it = object_.find(std::string(key));
    return it == object_.end() ? nullptr : &*it;
}

// Bypasses find(), so asking this alone does not mark the key as read.
bool ConfigSection::has(std::string_view key) const { return object_.contains(std::string(key)); }

void ConfigSection::read(std::string_view key, std::string& out) {
    if (auto* v = find(key)) {
        if (!v->is_string()) fail(key, "expected text");
        out = v->get<std::string>();
    }
}

void ConfigSection::read(std::string_view key, bool& out) {
    if (auto* v = find(key)) {
        if (!v->is_boolean()) fail(key, "expected true or false");
        out = v->get<bool>();
    }
}

void ConfigSection::read(std::string_view key, int& out) {
    if (auto* v = find(key)) {
        // A number written as 3.0 is held as floating point and is refused here.
        if (!v->is_number_integer()) fail(key, "expected a whole number");
        out = v->get<int>();
    }
}

void ConfigSection::read(std::string_view key, double& out) {
    if (auto* v = find(key)) {
        // Whole numbers pass too: 3 reads as 3.0.
        if (!v->is_number()) fail(key, "expected a number");
        out = v->get<double>();
    }
}

void ConfigSection::read(std::string_view key, std::map<std::string, std::string>& out) {
    if (auto* v = find(key)) {
        if (!v->is_object()) fail(key, "expected an object of texts");
        for (auto& [name, value] : v->items()) {
            if (!value.is_string()) fail(std::string(key) + "." + name, "expected text");
            // Merges into `out`: names the object lacks keep their earlier values.
            out[name] = value.get<std::string>();
        }
    }
}

// The result has its own record of keys read, so finish() must be called on it as well; the
// parent's check does not look inside.
ConfigSection ConfigSection::section(std::string_view key) {
    auto* v = find(key);
    std::string name = path_.empty() ? Excerpt(key) : path_ + "." + Excerpt(key);
    if (v && !v->is_object()) throw ConfigError(name + ": expected an object");
    return ConfigSection(v ? *v : nlohmann::json::object(), name);
}

void ConfigSection::finish() const {
    for (auto& [name, value] : object_.items())
        if (!seen_.count(name)) fail(name, "unknown key");
}
