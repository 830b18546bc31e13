#include "platform/sdl/ChangedArea.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "platform/base/Screen.h"

namespace {
SDL_Rect joined(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

bool near(const SDL_Rect& a, const SDL_Rect& b, int gap) {
    SDL_Rect grown{a.x - gap, a.y - gap, a.w + 2 * gap, a.h + 2 * gap};
    return SDL_HasIntersection(&grown, &b);
}
}  // namespace

ChangedArea ChangedArea::Everything() {
    ChangedArea all;
    all.rects_.push_back(SDL_Rect{0, 0, Screen::Width, Screen::Height});
    return all;
}

ChangedArea ChangedArea::Between(const DrawList& before, const DrawList& now) {
    ChangedArea area;
    const auto& old = before.copies();
    const auto& next = now.copies();
    if (before.detail() != now.detail()) return Everything();
    // The old copies of each look, the earliest last; a new copy takes the earliest one
    // after the last taken, so the copies kept stay in the order they were.
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> byLook;
    byLook.reserve(old.size());
    for (std::size_t i = old.size(); i-- > 0;) byLook[old[i].look].push_back(i);
    std::vector<bool> kept(old.size(), false);
    std::size_t firstFree = 0;
    for (const DrawList::Copy& c : next) {
        if (auto it = byLook.find(c.look); it != byLook.end()) {
            std::vector<std::size_t>& left = it->second;
            while (!left.empty() && left.back() < firstFree) left.pop_back();
            if (!left.empty()) {
                kept[left.back()] = true;
                firstFree = left.back() + 1;
                left.pop_back();
                continue;
            }
        }
        area.add(c.bounds);
    }
    for (std::size_t i = 0; i < old.size(); ++i)
        if (!kept[i]) area.add(old[i].bounds);
    // A copy drawn only whole that a rectangle cuts takes its whole bounds in, until none is cut.
    for (bool grew = !area.empty(); grew;) {
        grew = false;
        for (const DrawList::Copy& c : next) {
            if (!c.drawnWhole) continue;
            for (const SDL_Rect& r : area.rects_) {
                SDL_Rect both, shown;
                const SDL_Rect screen{0, 0, Screen::Width, Screen::Height};
                if (!SDL_IntersectRect(&c.bounds, &r, &both) || !SDL_IntersectRect(&c.bounds, &screen, &shown)) continue;
                if (SDL_RectEquals(&both, &shown)) continue;
                area.add(c.bounds);
                grew = true;
                break;
            }
        }
    }
    return area;
}

long long ChangedArea::area() const {
    long long sum = 0;
    for (const SDL_Rect& r : rects_) sum += static_cast<long long>(r.w) * r.h;
    return sum;
}

void ChangedArea::add(SDL_Rect r) {
    const SDL_Rect screen{0, 0, Screen::Width, Screen::Height};
    if (!SDL_IntersectRect(&r, &screen, &r)) return;
    // Join with every rectangle it comes near, again and again while the join grows.
    for (bool grew = true; grew;) {
        grew = false;
        for (std::size_t i = 0; i < rects_.size(); ++i)
            if (near(rects_[i], r, JoinGap)) {
                r = joined(r, rects_[i]);
                rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
                grew = true;
                break;
            }
    }
    rects_.push_back(r);
    if (rects_.size() > MaxRects) {
        SDL_Rect all = rects_.front();
        for (const SDL_Rect& each : rects_) all = joined(all, each);
        rects_.assign(1, all);
    }
}
