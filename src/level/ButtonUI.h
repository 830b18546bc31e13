#pragma once
#include "platform/engine/Behaviour.h"

// The actions behind the buttons of a level: restart, home, level select, next level,
// pause and resume. Every action that leaves the level first puts time back to normal
// speed, except "next", which only the win screen offers.
//
// The back key, read every frame (so it works while paused): on the pause screen it
// resumes, anywhere else in the level it goes to the level select. An advert on screen
// keeps the key to itself. A window that loses the focus or is minimised while the level
// is played pauses it, as the pause button does, until the player resumes.
class ButtonUI : public Behaviour {
public:
    void RestartButton();
    void HomeButton();
    void LevelButton();
    void NextLevel();
    void PauseButton();
    void ResumeButton();

    void onFrame() override;
};
