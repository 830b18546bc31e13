#pragma once

#include "platform/base/Color.h"
#include "platform/base/Message.h"
#include "platform/engine/Component.h"
#include "platform/base/Vec2.h"

// A text drawn at its object's place, centred in a box of `size` local units: broken into
// lines at spaces to the box's width, and set smaller where its lines would still be wider
// or taller than the box, so it always fits. It reads in the language in use when drawn.
// With `outlineWidth` above 0 the letters get a ring of that many local units in
// `outlineColor` under them, so they read over any background.
class Text : public Component {
public:
    enum class Align { Left, Center, Right };

    Message text;
    int fontSize = 24;
    Color color = Color::White();
    Vec2 size{200, 40};
    Align align = Align::Center;
    int outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};
};
