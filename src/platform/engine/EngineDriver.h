#pragma once
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Physics.h"

// The engine-side calls, for what drives an engine rather than plays in it: tools,
// tests, the application and the advert service. The game and its scenes never include
// this (the layer check holds them to it).
struct EngineDriver {
    // One frame of `realSeconds` real time (headless runs pass 1/60).
    static void runFrame(Engine& engine, double realSeconds) { engine.runFrame(realSeconds); }
    // Called in step 1 of every frame, after the platform's events, in the order added
    // (scripted input first, then whatever must filter it, such as an advert on screen).
    static void addFrameHook(Engine& engine, Engine::FrameHook hook) { engine.addFrameHook(std::move(hook)); }
    // Decides each frame's real duration from the frame number and the measured one
    // (1/60 s headless): a recording notes them, a replay gives them back.
    static void setFrameClock(Engine& engine, Engine::FrameClock clock) { engine.setFrameClock(std::move(clock)); }
    // The engine's input, fed in step 1 by frame hooks (scripted input, the built-in
    // player, tests) and by the services that filter it (an advert on screen).
    static InputFeed& input(Engine& engine) { return engine.inputFeed_; }
    // One physics step outside a frame (physics tests).
    static std::vector<PhysicsEvent> stepPhysics(Physics& physics, float seconds) { return physics.step(seconds); }
};
