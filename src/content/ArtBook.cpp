/*
 * Holds one list of pages, each joining a name and natural size to a painter, built at first use
 * and unchanged afterwards. Size and name queries answer from the list without painting. paint
 * runs the page's painter on a fresh canvas at each call, and paintOutline derives its ring from
 * such a canvas. No pixels are cached here, so a caller that needs them again should keep them.
 */
#include "content/ArtBook.h"

#include <functional>
#include <stdexcept>

#include "content/ArtNames.h"
#include "content/ArtProps.h"
#include "content/ArtScenery.h"
#include "content/ArtSymbols.h"
#include "platform/base/Screen.h"
#include "content/Palette.h"

namespace {

struct Page {
    std::string name;
    float width;
    float height;
    // Texture pixels per natural unit: small pieces are painted finer so that they stay
    // sharp when a large window scales the screen up.
    float pixelsPerUnit;
    // Holds either a plain function or a lambda that carries its own values, so one painter can
    // serve several pages.
    std::function<void(ArtPixels&)> paint;
};

std::vector<Page> makePages() {
    using namespace ArtNames;
    // The colour is captured by value because the painter runs long after this function has
    // returned.
    auto bucket = [](Color c) { return [c](ArtPixels& p) { ArtProps::bucket(p, c); }; };
    std::vector<Page> pages{
        {std::string(Ball), 80, 80, 2, ArtProps::ball},
        {std::string(BallShine), 80, 80, 2, ArtProps::ballShine},
        {std::string(Panda), 80, 80, 2, ArtProps::panda},
        {std::string(BucketRed), 72, 60, 2, bucket(Palette::Red)},
        {std::string(BucketBlue), 72, 60, 2, bucket(Palette::Blue)},
        {std::string(BucketGreen), 72, 60, 2, bucket(Palette::Green)},
        {std::string(BucketYellow), 72, 60, 2, bucket(Palette::Yellow)},
        {std::string(BucketCyan), 72, 60, 2, bucket(Palette::Cyan)},
        {std::string(BucketGrey), 72, 60, 2, bucket(Palette::Grey)},
        {std::string(Wall), 16, 128, 2, ArtProps::wall},
        {std::string(Deadline), Screen::Size.x, 12, 2, ArtProps::deadline},
        {std::string(CeilingEdge), Screen::Size.x, 14, 2, ArtProps::ceilingEdge},
        {std::string(GunBarrel), 40, 90, 2, ArtProps::gunBarrel},
        {std::string(GunBase), 96, 64, 2, ArtProps::gunBase},
        {std::string(AimSegment), 33, 33, 2, ArtProps::aimSegment},
        {std::string(Blast), 128, 128, 2, ArtProps::blast},
        {std::string(Splash), 96, 96, 2, ArtProps::splash},
        {std::string(ButtonLocked), 96, 96, 2, ArtProps::buttonLocked},
        {std::string(ButtonUnlocked), 96, 96, 2, ArtProps::buttonUnlocked},
        {std::string(Panel), 320, 240, 1, ArtProps::panel},
        {std::string(Button), 200, 64, 2, ArtProps::button},
        {std::string(FocusFrame), 200, 64, 2, ArtProps::focusFrame},
        {std::string(White), 8, 8, 1, ArtProps::white},
        {std::string(SymbolCircle), ArtSymbols::Size, ArtSymbols::Size, 2, ArtSymbols::circle},
        {std::string(SymbolTriangle), ArtSymbols::Size, ArtSymbols::Size, 2, ArtSymbols::triangle},
        {std::string(SymbolSquare), ArtSymbols::Size, ArtSymbols::Size, 2, ArtSymbols::square},
        {std::string(SymbolDiamond), ArtSymbols::Size, ArtSymbols::Size, 2, ArtSymbols::diamond},
        {std::string(SymbolStar), ArtSymbols::Size, ArtSymbols::Size, 2, ArtSymbols::star},
        {std::string(SymbolCross), ArtSymbols::Size, ArtSymbols::Size, 2, ArtSymbols::cross},
        {std::string(SymbolRing), ArtSymbols::Size, ArtSymbols::Size, 2, ArtSymbols::ring},
        {std::string(SymbolCrescent), ArtSymbols::Size, ArtSymbols::Size, 2, ArtSymbols::crescent},
        {std::string(SymbolSnowflake), ArtSymbols::Size, ArtSymbols::Size, 2, ArtSymbols::snowflake},
    };
    // Adds 4 sets of 5 layers, 20 pages named bg_0_0 to bg_3_4. Names come from Background, so
    // callers that use it match them exactly, and each painter keeps its own copy of set and
    // layer.
    for (int set = 0; set < BackgroundSets; ++set)
        for (int layer = 0; layer < BackgroundLayers; ++layer)
            pages.push_back({Background(set, layer), ArtScenery::Width, ArtScenery::Height, 1,
                             [set, layer](ArtPixels& p) { ArtScenery::paint(p, set, layer); }});
    return pages;
}

const std::vector<Page>& pages() {
    // Built on the first call, and only once even if threads race to it. As the list never
    // changes, pointers and references to its pages stay valid.
    static const std::vector<Page> all = makePages();
    return all;
}

// A linear search in which the first match wins, so a second page with the same name would never
// be reached.
const Page* find(std::string_view name) {
    for (const Page& page : pages())
        if (page.name == name) return &page;
    return nullptr;
}

// Turns a missing page into an exception, so picture and paint can use the reference without a
// check.
const Page& require(std::string_view name) {
    if (const Page* page = find(name)) return *page;
    throw std::out_of_range("no picture named \"" + std::string(name) + "\"");
}

}  // namespace

Picture ArtBook::picture(std::string_view name) {
    const Page& page = require(name);
    return Picture{page.name, page.width, page.height};
}

bool ArtBook::contains(std::string_view name) { return find(name) != nullptr; }

std::vector<std::string> ArtBook::names() {
    std::vector<std::string> out;
    for (const Page& page : pages()) out.push_back(page.name);
    return out;
}

ArtPixels ArtBook::paint(std::string_view name) {
    const Page& page = require(name);
    ArtPixels pixels(page.width, page.height, page.pixelsPerUnit);
    page.paint(pixels);
    return pixels;
}

// The whole picture is painted first because the ring follows its edge; an unknown name throws
// from paint.
ArtPixels ArtBook::paintOutline(std::string_view name) { return paint(name).edgeRing(OutlineThickness); }
