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
    bool interactable = true;
    Vec2 size{100, 50};
    std::vector<std::function<void()>> onClick;

    // Sets the face on the object's Image (if any).
    void setFace(const Picture& face);
    Picture face() const;
    void press();
};
