#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Picture.h"

// A painted picture: bytes R, G, B, A per pixel, rows top to bottom.
struct PictureImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// Every picture the game can draw, by name: its natural size, known without any renderer
// so that a headless game lays things out by it, and its painters, which the display calls
// once, ahead in spare time or the first time it draws the picture. The game fills the book before it hands it to the
// engine and the display; nothing adds pages after that.
class PictureBook {
public:
    struct Page {
        float width = 0.0f;
        float height = 0.0f;
        std::function<PictureImage()> paint;
        // The ring drawn over the picture's edge when its image has an outline.
        std::function<PictureImage()> paintOutline;
    };

    // A second page of one name replaces the first.
    void add(std::string name, Page page);

    bool contains(std::string_view name) const;
    // Throws std::out_of_range naming the picture if there is none of that name.
    Picture picture(std::string_view name) const;
    PictureImage paint(std::string_view name) const;
    PictureImage paintOutline(std::string_view name) const;
    std::vector<std::string> names() const;

private:
    const Page& require(std::string_view name) const;

    std::map<std::string, Page, std::less<>> pages_;
};
