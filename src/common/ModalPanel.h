#pragma once
#include "platform/engine/Behaviour.h"

class Engine;

// A panel that, while open, takes the back key and keeps the level's own keys (pause)
// from acting: the options screen is one. The level reaches panels only through this, so
// it never knows the menus that build them.
class ModalPanel : public Behaviour {
public:
    virtual bool IsOpen() const = 0;
    // One step back inside an open panel (out of a sub-page, or closed).
    virtual void BackStep() = 0;

    // What the back key does while a panel of the running scene is open: the first open
    // one, in scene order, steps back. False when none is open (the key is then the scene's).
    static bool Back(Engine& engine);
    static bool AnyOpen(Engine& engine);
};
