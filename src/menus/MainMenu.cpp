#include "menus/MainMenu.h"

#include "rules/SceneNames.h"

#include "platform/engine/Engine.h"

void MainMenu::PlayGame() { engine().loadScene(GameSceneNames::LevelMenu); }

void MainMenu::OpenLink() { engine().application().openUrl(links.website); }

void MainMenu::fbLink() { engine().application().openUrl(links.facebook); }

void MainMenu::instaLink() { engine().application().openUrl(links.instagram); }

// Held, not pressed: the test runs every frame for as long as the key is down.
void MainMenu::onFrame() {
    if (engine().input().backHeld()) engine().application().quit();
}
