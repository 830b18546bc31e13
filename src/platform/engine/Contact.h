#pragma once
#include <optional>

#include "platform/base/Vec3.h"


class GameObject;

// A contact that began in the last physics step, as seen from one of its two objects.
struct Contact {
    GameObject* other = nullptr;  // valid for the duration of the call only
    Vec3 point;                   // world position of the first contact point
    // Where this object's body stood when the contact began: for a bullet body, its place
    // at the moment of impact, before the rest of the step moved it on. The physics always
    // gives it; a contact made up by hand may leave it out.
    std::optional<Vec3> selfAtTouch{};
};
