#pragma once
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Contact.h"
#include "platform/base/Routine.h"

// A piece of game logic on a scene object. The engine calls, in this order:
//   onCreate      once, right after the object's scene (or template copy) is built;
//   onStart       once, after every object of the scene exists, before its first
//                 fixed step or frame call (template copies: before their first call);
//   onFixedStep   every fixed step (0.02 s of game time) while the object is active;
//   onContactBegin / onTriggerEnter  after the physics step in which they began;
//   onFrame       once per frame while the object is active;
//   onQuit        when the application quits in an orderly way.
// Inactive objects get creation and start-up calls but no step, frame or contact calls.
// The base onFixedStep and onFrame tell the engine that the behaviour does not use that
// call, and the engine stops making it: an override must not call them.
class Behaviour : public Component {
public:
    virtual void onCreate() {}
    virtual void onStart() {}
    virtual void onFixedStep() { unusedCalls_ |= UnusedFixedStep; }
    virtual void onFrame() { unusedCalls_ |= UnusedFrame; }
    virtual void onContactBegin(const Contact&) {}
    virtual void onTriggerEnter(GameObject& /*other*/) {}
    virtual void onQuit() {}

protected:
    // A resumable routine bound to this object: it ends when the object is destroyed.
    // Its first step runs at once.
    void startRoutine(Routine routine);
    // Calls fn after `delay` seconds of game time, unless the object is destroyed first.
    void invoke(float delay, std::function<void()> fn);

private:
    friend class Engine;
    friend class BehaviourCalls;
    static constexpr unsigned UnusedFixedStep = 1u;
    static constexpr unsigned UnusedFrame = 2u;
    unsigned unusedCalls_ = 0;
    bool created_ = false;
    bool started_ = false;
};
