#include "ui/ButtonUI.h"

#include "platform/Engine.h"
#include "play/GameManager.h"

namespace {
constexpr const char* StartScene = "_StartMenu";
constexpr const char* LevelSelectScene = "_LevelMenu";

// Shows or hides the pause screen and keeps the gun from taking the button's release.
void pauseScreen(bool shown) {
    GameManager* manager = GameManager::instance.get();
    if (!manager) return;
    if (GameObject* screen = manager->PauseScreen.get()) screen->setActive(shown);
    manager->GunBlocker();
}
}  // namespace

void ButtonUI::onFrame() {
    if (!engine().input().backWentDown()) return;
    GameManager* manager = GameManager::instance.get();
    GameObject* pause = manager ? manager->PauseScreen.get() : nullptr;
    if (pause && pause->activeInHierarchy())
        ResumeButton();
    else
        LevelButton();
}

void ButtonUI::RestartButton() {
    engine().time().setTimeScale(1.0f);
    engine().loadScene(engine().activeSceneIndex());
}

void ButtonUI::HomeButton() {
    engine().time().setTimeScale(1.0f);
    engine().loadScene(StartScene);
}

void ButtonUI::LevelButton() {
    engine().time().setTimeScale(1.0f);
    engine().loadScene(LevelSelectScene);
}

// Goes by scene index, so the scene list's order decides which level comes next.
void ButtonUI::NextLevel() { engine().loadScene(engine().activeSceneIndex() + 1); }

void ButtonUI::PauseButton() {
    engine().time().setTimeScale(0.0f);
    pauseScreen(true);
}

void ButtonUI::ResumeButton() {
    engine().time().setTimeScale(1.0f);
    pauseScreen(false);
}
