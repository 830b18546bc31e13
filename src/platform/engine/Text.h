#pragma once
#include <string>

#include "platform/base/Color.h"
#include "platform/engine/Component.h"
#include "platform/base/Vec2.h"

// A line of text drawn at its object's place, centred in a box of `size` local units. A
// line wider than its box is set in a smaller size, so it always fits the box's width.
// With `outlineWidth` above 0 the letters get a ring of that many local units in
// `outlineColor` under them, so they read over any background.
class Text : public Component {
public:
    enum class Align { Left, Center, Right };

    std::string text;
    int fontSize = 24;
    Color color = Color::White();
    Vec2 size{200, 40};
    Align align = Align::Center;
    int outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};
};
