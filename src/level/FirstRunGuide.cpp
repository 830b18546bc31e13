#include "level/FirstRunGuide.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Settings.h"
#include "common/ModalPanel.h"
#include "level/GameManager.h"
#include "rules/OptionKeys.h"

namespace {
bool anyKeyWentDown(const Input& input) {
    for (int k = 0; k < KeyCount; ++k)
        if (input.keyWentDown(static_cast<Key>(k))) return true;
    return false;
}
}  // namespace

void FirstRunGuide::onStart() {
    bool done = engine().settings().getInt(OptionKeys::GuideDone, 0) == 1;
    show(startsHere && !done ? 0 : -1);
}

void FirstRunGuide::Restart() {
    engine().settings().setInt(OptionKeys::GuideDone, 0);
    show(0);
}

// A panel over the level (the pause screen, the options) takes the presses: one that
// closes a panel or resumes, in its frame or the next, never moves the guide on.
bool FirstRunGuide::panelShown() const {
    const GameManager* manager = GameManager::instance.get();
    const GameObject* pause = manager ? manager->PauseScreen.get() : nullptr;
    return (pause && pause->activeInHierarchy()) || ModalPanel::AnyOpen(engine());
}

bool FirstRunGuide::panelTakesPresses() {
    const long frame = engine().time().frameCount();
    if (panelShown()) panelFrame_ = frame;
    return panelFrame_ >= 0 && frame - panelFrame_ <= 1;
}

void FirstRunGuide::onFrame() {
    if (current_ < 0) return;
    const bool panel = panelTakesPresses();
    // Like the pause: the level waits while a step is read, and the gun takes no press.
    engine().time().setTimeScale(0.0f);
    if (GameManager* manager = GameManager::instance.get()) manager->HoldGun();
    if (engine().time().frameCount() == shownFrame_ || panel) return;
    const Input& input = engine().input();
    if (!input.pointerReleased() && !anyKeyWentDown(input)) return;
    if (current_ + 1 < static_cast<int>(steps.size())) {
        show(current_ + 1);
        return;
    }
    Finish();
}

void FirstRunGuide::Finish() {
    const bool wasShowing = Showing();
    engine().settings().setInt(OptionKeys::GuideDone, 1);
    show(-1);
    // Turned off from the options over the pause screen, the level stays paused.
    if (wasShowing && !panelShown()) engine().time().setTimeScale(1.0f);
}

void FirstRunGuide::show(int step) {
    current_ = step;
    shownFrame_ = engine().time().frameCount();
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (GameObject* s = steps[i].get()) s->setActive(static_cast<int>(i) == step);
}
