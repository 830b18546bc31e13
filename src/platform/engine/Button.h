#pragma once
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Picture.h"
#include "platform/base/Vec2.h"

// A screen button: pressed when the primary pointer is released inside it (the topmost
// pressable button under the pointer wins). Its face is the picture of the Image on the
// same object, and it is `size` local units large around the object's place.
class Button : public Component {
public:
    // A press lands within at least this many screen pixels each way around a button's
    // centre, even where it is drawn smaller: 44 CSS pixels, a finger's width, on a phone
    // 360 pixels wide, where the screen is drawn at 0.8.
    static constexpr float MinimumPressSize = 56.0f;

    bool interactable = true;
    Vec2 size{100, 50};
    std::vector<std::function<void()>> onClick;

    // Sets the face on the object's Image (if any).
    void setFace(const Picture& face);
    Picture face() const;
    void press();
};
