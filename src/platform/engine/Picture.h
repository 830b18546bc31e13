#pragma once
#include <string>

// A picture by name: the art the display draws for it is made by our own code at
// start-up. Width and height are its natural size in pixels.
struct Picture {
    std::string name;
    float width = 0.0f;
    float height = 0.0f;

    bool operator==(const Picture& o) const { return name == o.name; }
    bool empty() const { return name.empty(); }
};
