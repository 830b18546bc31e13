#pragma once
#include "platform/base/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Picture.h"
#include "platform/base/Vec2.h"

// A picture drawn at its object's place, turned and scaled with it: tinted by `color`,
// with an optional outline ring in `outlineColor`, `size` in the object's local units,
// a texture rectangle (in picture widths; values beyond 0..1 repeat the picture), an
// optional light (`shine`, a highlight) drawn over it at the same size in its own colours,
// and an optional symbol (`overlay`) over that in `overlayColor`. The light and the symbol
// stay upright whatever the object's turn: a highlight stays where the light comes from
// and a symbol stays readable on a spinning ball.
class Image : public Component {
public:
    struct Rect {
        float x = 0, y = 0, w = 1, h = 1;
        bool operator==(const Rect&) const = default;
    };

    Picture picture;
    Color color = Color::White();
    bool outline = false;
    Color outlineColor = Color::White();
    Vec2 size{1, 1};
    Rect uvRect;
    Picture shine;
    Picture overlay;
    Color overlayColor = Color::White();
    // False for a look whose size or tint changes every frame (a fading spark): it is
    // drawn from its pictures as they are rather than baked, frame after frame, into a
    // sprite of that one size and tint.
    bool bake = true;
};
