#pragma once
#include <string>

#include "platform/base/Color.h"
#include "platform/engine/Component.h"
#include "platform/base/Vec2.h"

// A line of text drawn at its object's place, centred in a box of `size` local units.
class Text : public Component {
public:
    enum class Align { Left, Center, Right };

    std::string text;
    int fontSize = 24;
    Color color = Color::White();
    Vec2 size{200, 40};
    Align align = Align::Center;
};
