#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Lays a text into its box: broken into lines at spaces to the box's width, and set
// smaller while a line is wider than the box or the lines together are taller than it.
// Line breaks are the fitter's alone: a line break in the text is read as a space. The
// drawer and the fit test use it alike, so what the test passes is what players see.
class TextFitter {
public:
    // A text set below this share of its asked size to fit counts as not fitting (it is
    // still drawn, smaller, inside its box: never cut).
    static constexpr float SmallestShare = 0.6f;

    struct Layout {
        int pixelSize = 0;
        std::vector<std::string> lines;
        int lineSkip = 0;  // pixels from one line's top to the next's
        int width = 0;     // of the widest line
        int height = 0;    // of the block
        bool fits = true;
    };

    // Throws std::runtime_error if the font cannot be opened.
    explicit TextFitter(std::filesystem::path font);
    ~TextFitter();
    TextFitter(const TextFitter&) = delete;
    TextFitter& operator=(const TextFitter&) = delete;

    // `text` at `pixelSize` in a box of `boxWidth` x `boxHeight` pixels; a box side of 0 or
    // less does not bound. One line is never set smaller for its height alone (the box
    // of a single line may be snug).
    Layout layOut(const std::string& text, int pixelSize, float boxWidth, float boxHeight);

private:
    struct Fonts;
    Layout at(const std::vector<std::string>& words, int pixelSize, float boxWidth);
    std::unique_ptr<Fonts> fonts_;
};
