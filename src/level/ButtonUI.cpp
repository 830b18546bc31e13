/*
 * Turns buttons, the back key and a lost focus into scene loads or a switch between paused and
 * running. Pausing sets the time scale to 0 and opens GameManager's pause screen; resuming undoes
 * both. onFrame tells the two states apart by that screen's visibility, not by the time scale.
 */
#include "level/ButtonUI.h"

#include "platform/engine/Engine.h"
#include "level/GameManager.h"
#include "common/AudioManager.h"
#include "common/ModalPanel.h"
#include "rules/SceneNames.h"

namespace {
// Shows or hides the pause screen and keeps the gun from taking the button's release.
void pauseScreen(bool shown) {
    GameManager* manager = GameManager::instance.get();
    if (!manager) return;
    if (GameObject* screen = manager->PauseScreen.get()) screen->setActive(shown);
    manager->GunBlocker();
}
}  // namespace

void ButtonUI::onFrame() {
    const Input& input = engine().input();
    GameManager* manager = GameManager::instance.get();
    GameObject* pause = manager ? manager->PauseScreen.get() : nullptr;
    // Read before the focus check can open the pause screen, so a back press in that same frame
    // still goes to the level select.
    const bool paused = pause && pause->activeInHierarchy();
    // A player who turns away finds the level waiting on its pause screen.
    if (input.focusLost() && manager && !paused && !manager->Ended()) PauseButton();
    // ModalPanel is asked only when the key went down, and a true answer ends the press here.
    if (!input.backWentDown() || ModalPanel::Back(engine())) return;
    if (paused)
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
    engine().loadScene(GameSceneNames::StartMenu);
}

void ButtonUI::LevelButton() {
    engine().time().setTimeScale(1.0f);
    engine().loadScene(GameSceneNames::LevelMenu);
}

// Goes by scene index, 4 to 5 for instance, and records no clear, unlike
// GameManager::LevelCleared.
void ButtonUI::NextLevel() { engine().loadScene(engine().activeSceneIndex() + 1); }

void ButtonUI::PauseButton() {
    if (auto* audio = AudioManager::Instance(engine())) audio->Play(SoundCue::Pause);
    engine().time().setTimeScale(0.0f);
    pauseScreen(true);
}

void ButtonUI::ResumeButton() {
    if (auto* audio = AudioManager::Instance(engine())) audio->Play(SoundCue::Resume);
    engine().time().setTimeScale(1.0f);
    pauseScreen(false);
}
