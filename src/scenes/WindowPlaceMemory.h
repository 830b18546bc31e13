#pragma once

class Engine;

// The window's place, kept in the settings store under "WindowScreen", "WindowX", "WindowY",
// "WindowWidth" and "WindowHeight": every move and resize out of fullscreen is kept, and a
// start opens the window there again when that still fits its screen (else where a first
// window opens).
namespace WindowPlaceMemory {

void RestoreAndKeep(Engine& engine);

}  // namespace WindowPlaceMemory
