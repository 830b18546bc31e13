#pragma once
#include "platform/engine/Component.h"

// Marks a root whose subtree is laid out in screen pixels and drawn over the world,
// whatever the camera does (menus, texts, buttons).
class Canvas : public Component {
public:
    // Roots are drawn in creation order, canvases with a higher order over the rest.
    int sortingOrder = 0;
};
