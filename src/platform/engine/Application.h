#pragma once
#include <string>

#include "platform/base/Screen.h"
#include "platform/engine/TouchScreen.h"

// Application services: the screen mode the game asks for, quitting, opening a web
// page in the system browser, and what platform this is.
class Application {
public:
    struct Resolution {
        int width = Screen::Width;
        int height = Screen::Height;
        bool fullscreen = false;
    };

    void requestResolution(int width, int height, bool fullscreen);
    const Resolution& requestedResolution() const { return resolution_; }
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // Hands http and https addresses to the browser (LaunchBrowser: xdg-open, never a shell, on
    // the desktop; a new tab in the browser build); anything else is
    // refused with a log line. Returns whether a browser was asked.
    bool openUrl(const std::string& url);
    // A desktop build is never iOS; tests pretend to be, to check per-platform choices.
    bool runsOnIOS() const { return runsOnIOS_; }
    void setRunsOnIOS(bool ios) { runsOnIOS_ = ios; }
    // Whether the player has a touch screen and nothing else: no mouse, and no key pressed
    // so far. Screens made while it holds leave out what needs a keyboard (Quit, the keys
    // page) and say "Tap"; the first key pressed ends it, for the screens made after.
    bool touchOnly() const { return touchOnly_; }
    void setTouchOnly(bool touchOnly) { touchOnly_ = touchOnly; }
    void noteKeyPressed() { touchOnly_ = false; }
    // Last address handed to the browser (for tests and the trace).
    const std::string& lastOpenedUrl() const { return lastUrl_; }
    // With this off (tests, headless runs) openUrl only logs.
    void setBrowserEnabled(bool enabled) { browserEnabled_ = enabled; }

private:
    Resolution resolution_;
    bool quitRequested_ = false;
    bool browserEnabled_ = true;
    bool runsOnIOS_ = false;
    bool touchOnly_ = TouchIsTheOnlyPointer();
    std::string lastUrl_;
};
