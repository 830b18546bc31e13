/*
 * Feeds SDL game controller events into the program's input as key presses and stick axes. The
 * constructor starts SDL's controller part and opens what is already plugged in; from then on
 * handle() opens and closes pads as SDL reports them and translates buttons through one table.
 * Open handles are kept by joystick instance id, which ties a removal event to the right handle.
 */
#include "platform/sdl/SdlGamepads.h"

#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/base/InputFeed.h"
#include "platform/base/Log.h"

namespace {
constexpr std::array<std::pair<SDL_GameControllerButton, Key>, 12> ButtonTable{{
    {SDL_CONTROLLER_BUTTON_A, Key::PadA},
    {SDL_CONTROLLER_BUTTON_B, Key::PadB},
    {SDL_CONTROLLER_BUTTON_X, Key::PadX},
    {SDL_CONTROLLER_BUTTON_Y, Key::PadY},
    {SDL_CONTROLLER_BUTTON_START, Key::PadStart},
    {SDL_CONTROLLER_BUTTON_BACK, Key::PadBack},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::PadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::PadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::PadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::PadRight},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::PadLeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::PadRightShoulder},
}};

// A resting stick never reads exactly 0; below this it counts as centred.
constexpr float DeadZone = 0.15f;
// Stick positions are kept in hundredths, so a recording is not flooded by jitter.
constexpr float Steps = 100.0f;

// Buttons outside the table give no key; handle() still reports their events as the gamepad's.
std::optional<Key> keyOf(Uint8 button) {
    for (auto [sdl, key] : ButtonTable)
        if (sdl == button) return key;
    return std::nullopt;
}

// Scales SDL's -32768..32767 to -1..1; the max is for -32768, which would come out just below -1.
// A raw 16384 is 0.50002 and becomes 0.5, while 4915 is just under 0.15 and reads as 0.
float stick(Sint16 raw) {
    float v = std::max(-1.0f, static_cast<float>(raw) / 32767.0f);
    if (std::abs(v) < DeadZone) return 0.0f;
    return std::round(v * Steps) / Steps;
}
}  // namespace

SdlGamepads::SdlGamepads() {
    // Remembered so that the destructor ends SDL's controller part only if it was started here.
    ready_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!ready_) {
        Log::Write(std::string("no gamepads: ") + SDL_GetError());
        return;
    }
    // Gamepads plugged in before the start arrive as device-added events as well; opening
    // one twice is harmless, as open() keeps one handle per joystick.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) open(i);
}

SdlGamepads::~SdlGamepads() {
    // The handles go first: they belong to the controller part that is ended next.
    for (auto& [id, controller] : open_) SDL_GameControllerClose(controller);
    if (ready_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlGamepads::open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    // A device index shifts as pads come and go, the instance id does not, so the id is the key.
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (open_.count(id)) return;
    if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex)) {
        open_[id] = controller;
        Log::Info(std::string("gamepad connected: ") + (SDL_GameControllerName(controller) ? SDL_GameControllerName(controller) : "unnamed"));
    }
}

bool SdlGamepads::handle(const SDL_Event& event, InputFeed& input) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // Here `which` is a device index; in the removal event below it is the instance id.
            open(event.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = open_.find(event.cdevice.which); it != open_.end()) {
                SDL_GameControllerClose(it->second);
                open_.erase(it);
                Log::Info("gamepad disconnected");
                // A stick or button held as the pad went away would stay held for ever.
                for (auto [sdl, key] : ButtonTable) input.keyUp(key);
                input.setAxis(PadAxis::LeftX, 0.0f);
                input.setAxis(PadAxis::LeftY, 0.0f);
            }
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
            if (auto key = keyOf(event.cbutton.button)) input.keyDown(*key);
            return true;
        case SDL_CONTROLLERBUTTONUP:
            if (auto key = keyOf(event.cbutton.button)) input.keyUp(*key);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            // Motion of the other axes is taken as handled but changes nothing.
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) input.setAxis(PadAxis::LeftX, stick(event.caxis.value));
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) input.setAxis(PadAxis::LeftY, stick(event.caxis.value));
            return true;
        default:
            return false;
    }
}
