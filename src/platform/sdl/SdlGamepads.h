#pragma once
#include <SDL2/SDL.h>

#include <map>

class InputFeed;

// The game controllers plugged in, through SDL's game controller API: opened as they
// arrive (and at start-up), closed as they leave. Buttons become the Pad keys of the
// input and the left stick its axes; every gamepad feeds the same input.
class SdlGamepads {
public:
    SdlGamepads();
    ~SdlGamepads();
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    // True when the event was a gamepad's (and has been fed to `input`).
    bool handle(const SDL_Event& event, InputFeed& input);

private:
    void open(int deviceIndex);

    bool ready_ = false;
    std::map<SDL_JoystickID, SDL_GameController*> open_;
};
