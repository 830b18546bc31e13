/*
 * Lays short texts out in boxes and checks where the lines break, whether the text is set smaller
 * and whether it counts as fitting. The fixture's fitter first measures the words, and the box
 * widths are derived from those measurements, so they follow whichever font the locator finds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/FontLocator.h"
#include "platform/sdl/TextFitter.h"

namespace {
struct Fitter : ::testing::Test {
    TextFitter fitter{FontLocator::sans()};
    // The cases rely on a box of 0 by 0 setting no limit: the result is the width of the whole
    // text on one line.
    int width(const std::string& text, int size) { return fitter.layOut(text, size, 0, 0).width; }
};
}  // namespace

// Lines break at spaces by width alone; a text set smaller only when its lines still do
// not fit; a box it could fit only far below its size counts as an overflow.
TEST_F(Fitter, BreaksAtSpacesByWidthAndSetsSmallerOnlyWhatStillOverflows) {
    const int size = 20;
    const float oneWord = static_cast<float>(width("Keep the balls", size)) + 1.0f;
    struct Case {
        const char* what;
        std::string text;
        float boxW, boxH;
        std::vector<std::string> lines;
        bool smaller, fits;
    };
    // The factors decide the size a single word needs: at 0.8 of its width about 16 of 20 pixels
    // would do, which is accepted; at 0.4 it would need about 8, which is an overflow.
    const Case cases[] = {
        {"fits on one line", "Keep the balls", oneWord, 30, {"Keep the balls"}, false, true},
        {"breaks where the width ends", "Keep the balls above the line", oneWord, 100,
         {"Keep the balls", "above the line"}, false, true},
        {"a line break in the text is a space", "Keep the\nballs", oneWord, 30, {"Keep the balls"}, false, true},
        {"runs of spaces are one", "Keep   the balls ", oneWord, 30, {"Keep the balls"}, false, true},
        {"two lines too tall for the box are set smaller", "Keep the balls above the line", oneWord, 40,
         {}, true, true},
        {"one word too wide is set smaller", "Kugelhalterungen", static_cast<float>(width("Kugelhalterungen", size)) * 0.8f,
         30, {"Kugelhalterungen"}, true, true},
        {"one line is never set smaller for its height", "Keep the balls", oneWord, 5, {"Keep the balls"}, false, true},
        {"far too wide counts as an overflow", "Kugelhalterungen", static_cast<float>(width("Kugelhalterungen", size)) * 0.4f,
         30, {"Kugelhalterungen"}, true, false},
    };
    for (const Case& c : cases) {
        const TextFitter::Layout layout = fitter.layOut(c.text, size, c.boxW, c.boxH);
        // An empty list leaves the breaks unchecked.
        if (!c.lines.empty()) {
            EXPECT_EQ(layout.lines, c.lines) << c.what;
        }
        EXPECT_EQ(layout.pixelSize < size, c.smaller) << c.what << ": set at " << layout.pixelSize;
        EXPECT_EQ(layout.fits, c.fits) << c.what;
        EXPECT_LE(static_cast<float>(layout.width), c.boxW) << c.what << ": it is drawn inside its box all the same";
        // A single line may be taller than its box, as in the case with a height of 5, so only
        // broken text is held to the height.
        if (c.fits && layout.lines.size() > 1) {
            EXPECT_LE(static_cast<float>(layout.height), c.boxH) << c.what;
        }
    }
}
