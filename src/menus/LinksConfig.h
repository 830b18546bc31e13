#pragma once
#include <string>

class ConfigSection;

// "links": the studio's web pages opened from the menu screens. Only http and https
// addresses are taken: anything else (a file path, a script) is refused with its key.
struct LinksConfig {
    std::string website = "https://example.com/hexpop";
    std::string facebook = "https://example.com/hexpop/social";
    std::string instagram = "https://example.com/hexpop/photos";

    void read(ConfigSection& section);
};
