/*
 * Lets keys or a pad move a focus over the buttons on screen and press the focused one. onFrame()
 * reads the keys, has candidates() gather the buttons that can be pressed now, changes focused_
 * and ends in showMarker(), which puts the marker around it. The list is built anew in each frame
 * that needs it, so a button that closed, locked or fell behind a panel loses the focus.
 */
#include "menus/MenuFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Button.h"
#include "platform/base/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "menus/OptionsPanel.h"

namespace {
// A button at least this much of the screen's area is a panel's shade.
constexpr float ShadeShare = 0.9f;
// Sideways distance counts this many times the distance ahead in choosing the next button.
constexpr float SidewaysWeight = 2.0f;

struct Move {
    Key key;
    Key pad;
    Vec3 direction;
    bool sideways;
};
constexpr Move Moves[] = {
    {Key::Up, Key::PadUp, {0, 1, 0}, false},
    {Key::Down, Key::PadDown, {0, -1, 0}, false},
    {Key::Left, Key::PadLeft, {-1, 0, 0}, true},
    {Key::Right, Key::PadRight, {1, 0, 0}, true},
};
constexpr Key PressKeys[] = {Key::Enter, Key::Space, Key::PadA};

void collect(GameObject& o, std::vector<std::pair<GameObject*, Button*>>& out) {
    if (!o.activeSelf() || o.destroyRequested()) return;
    if (auto* b = o.getComponent<Button>()) out.emplace_back(&o, b);
    for (GameObject* c : o.children()) collect(*c, out);
}

Vec2 sizeOf(const GameObject& o, const Button& b) {
    Vec3 s = o.lossyScale();
    // A mirrored object has a negative scale; without abs its area could turn negative and a shade
    // go unnoticed.
    return {b.size.x * std::abs(s.x), b.size.y * std::abs(s.y)};
}
}  // namespace

std::vector<MenuFocus::Candidate> MenuFocus::candidates(bool& behindPanel) const {
    std::vector<std::pair<GameObject*, Button*>> drawn;
    for (GameObject* root : engine().rootsInDrawOrder()) collect(*root, drawn);
    std::vector<Candidate> out;
    behindPanel = false;
    for (auto [object, button] : drawn) {
        Vec2 size = sizeOf(*object, *button);
        // The buttons come in draw order, so a shade removes those gathered before it and only the
        // ones drawn after the last shade remain. The test comes before interactable, so a shade
        // that cannot be pressed still covers.
        if (size.x * size.y >= ShadeShare * Screen::Size.x * Screen::Size.y) {
            out.clear();
            behindPanel = true;
            continue;
        }
        if (button->interactable) out.push_back({object, button});
    }
    return out;
}

void MenuFocus::onFrame() {
    const Input& input = engine().input();
    bool pressed = std::any_of(std::begin(PressKeys), std::end(PressKeys), [&](Key k) { return input.keyWentDown(k); });
    std::optional<Vec3> direction;
    // The last match wins: Up and Right in one frame give Right.
    for (const Move& m : Moves)
        if ((!m.sideways || sideArrows) && (input.keyWentDown(m.key) || input.keyWentDown(m.pad))) direction = m.direction;
    bool next = input.keyWentDown(Key::Tab);
    // No focus and no key: nothing to find this frame (the usual frame, so it stays cheap).
    if (!focused_ && !pressed && !direction && !next) {
        showMarker();
        return;
    }
    bool behindPanel = false;
    std::vector<Candidate> all = candidates(behindPanel);
    GameObject* current = focused_.get();
    bool stillThere = std::any_of(all.begin(), all.end(), [&](const Candidate& c) { return c.object == current; });
    if (!stillThere) focused_ = {};
    if (input.pointerWentDown() || (onlyOnPanels && !behindPanel) || all.empty()) {
        focused_ = {};
        showMarker();
        return;
    }
    // A key the options screen is binding does not also move or press.
    if (OptionsPanel::TakingKeys(engine())) {
        showMarker();
        return;
    }
    if (!focused_ && (pressed || direction || next)) {
        // The first key shows where the focus is; it presses nothing. A button slid off
        // screen (another page of a row) comes after every button in sight.
        auto first = std::min_element(all.begin(), all.end(), [](const Candidate& a, const Candidate& b) {
            Vec3 p = a.object->position(), q = b.object->position();
            auto inSight = [](Vec3 at) { return at.x >= 0.0f && at.x <= Screen::Size.x; };
            if (inSight(p) != inSight(q)) return inSight(p);
            // Topmost first, then leftmost: of (300, 500), (100, 500) and (50, 200) the focus goes
            // to (100, 500).
            return p.y != q.y ? p.y > q.y : p.x < q.x;
        });
        focused_ = first->object->ref();
    } else if (focused_ && pressed) {
        Button* button = focused_->getComponent<Button>();
        // The marker is updated before press(), whose action is free to remove the button; nothing
        // here reads the focus afterwards.
        showMarker();
        if (button) button->press();
        return;
    } else if (focused_ && next) {
        auto at = std::find_if(all.begin(), all.end(), [&](const Candidate& c) { return c.object == focused_.get(); });
        // The focus is known to be in the list by now, so the index is valid; the last button
        // wraps to the first.
        focused_ = all[(static_cast<std::size_t>(at - all.begin()) + 1) % all.size()].object->ref();
    } else if (focused_ && direction) {
        move(all, *direction);
    }
    // Reveal comes before the marker, so if it moves the button, the ring lands at the new place.
    if (focused_.get() != current && focused_ && reveal) reveal(*focused_);
    showMarker();
}

// Scores a button by its distance ahead plus twice its distance to the side. Moving right from (0,
// 0), (100, 0) scores 100 and (60, 30) scores 60 + 2 * 30 = 120, so the farther but straighter one
// wins. With nothing ahead the focus stays.
void MenuFocus::move(const std::vector<Candidate>& all, Vec3 direction) {
    Vec3 from = focused_->position();
    float best = std::numeric_limits<float>::max();
    for (const Candidate& c : all) {
        Vec3 d = c.object->position() - from;
        float ahead = d.dot(direction);
        // Leaves out the focused button itself, at distance 0, and those level with it or behind.
        if (ahead <= 1.0f) continue;
        float sideways = (d - direction * ahead).length();
        float score = ahead + SidewaysWeight * sideways;
        if (score < best) {
            best = score;
            focused_ = c.object->ref();
        }
    }
}

void MenuFocus::showMarker() {
    GameObject* ring = marker.get();
    if (!ring) return;
    GameObject* target = focused_.get();
    ring->setActive(target != nullptr);
    if (!target) return;
    Button* button = target->getComponent<Button>();
    ring->setPosition(target->position());
    if (Image* image = ring->getComponent<Image>(); image && button) {
        Vec2 size = sizeOf(*target, *button);
        image->size = {size.x + 2.0f * MarkerMargin, size.y + 2.0f * MarkerMargin};
    }
}
