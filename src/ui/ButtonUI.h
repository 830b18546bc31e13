#pragma once
#include "platform/engine/Behaviour.h"

// The actions behind the buttons of a level: restart, home, level select, next level,
// pause and resume. Every action that leaves the level first puts time back to normal
// speed, except "next", which only the win screen offers.
class ButtonUI : public Behaviour {
public:
    void RestartButton();
    void HomeButton();
    void LevelButton();
    void NextLevel();
    void PauseButton();
    void ResumeButton();
};
