#pragma once
#include <functional>

#include "platform/engine/Behaviour.h"

// What the back key does on a screen with nothing else to say about it: `action` runs in
// the frame the key goes down. A key still held from the screen before never went down
// here, so it does nothing; an advert on screen keeps the key to itself.
class BackKey : public Behaviour {
public:
    std::function<void()> action;

    void onFrame() override;
};
