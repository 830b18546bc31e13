#pragma once
#include <SDL2/SDL.h>

#include <vector>

#include "platform/sdl/DrawList.h"

// The parts of the screen whose pixels can differ between two frames' draw lists, as a
// few rectangles of screen pixels that do not overlap. A copy that is in both lists with
// the same look, and in the same order relative to the other such copies, draws the same
// pixels; every other copy, old or new, marks its bounds. Whatever lies outside the
// rectangles is the same in both frames.
class ChangedArea {
public:
    // More rectangles than this are joined into their bounding box.
    static constexpr std::size_t MaxRects = 8;
    // Rectangles this close (screen pixels) are drawn as one: one pass over the list is
    // cheaper than two over thin strips.
    static constexpr int JoinGap = 16;

    static ChangedArea Between(const DrawList& before, const DrawList& now);
    // The whole screen.
    static ChangedArea Everything();

    const std::vector<SDL_Rect>& rects() const { return rects_; }
    bool empty() const { return rects_.empty(); }
    // Screen pixels covered.
    long long area() const;
    // Adds `r` (clipped to the screen), joining it with the rectangles it meets.
    void add(SDL_Rect r);

private:
    std::vector<SDL_Rect> rects_;
};
