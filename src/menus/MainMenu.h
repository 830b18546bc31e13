#pragma once
#include "platform/engine/Behaviour.h"
#include "menus/LinksConfig.h"

// The menu screen's actions: play, the studio's three web pages, and quitting while the
// back key is held.
class MainMenu : public Behaviour {
public:
    // The addresses come from the configuration; the scene hands them over.
    LinksConfig links;

    void PlayGame();
    void OpenLink();
    void fbLink();
    void instaLink();

    void onFrame() override;
};
