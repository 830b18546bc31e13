#pragma once
#include "platform/base/Vec3.h"

class GameObject;

// A contact that began in the last physics step, as seen from one of its two objects.
struct Contact {
    GameObject* other = nullptr;  // valid for the duration of the call only
    Vec3 point;                   // world position of the first contact point
};
