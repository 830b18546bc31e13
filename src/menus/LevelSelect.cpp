#include "menus/LevelSelect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "rules/ProgressKeys.h"
#include "rules/SceneNames.h"
#include "common/ModalPanel.h"
#include "menus/OptionsPanel.h"

namespace {
Text* labelOf(Button& button) {
    GameObject* label = button.gameObject().child(0);
    return label ? label->getComponent<Text>() : nullptr;
}

// Levels 51 to 60 never had an unlock key of their own, so the reset leaves them out.
bool hasUnlockKey(int level) { return level >= 2 && !(level >= 51 && level <= 60); }
}  // namespace

void LevelSelect::onStart() {
    int stored = engine().settings().getInt(ProgressKeys::LevelLock, 1);
    // No level scene stands first in the list, so 0 or less only comes from a damaged
    // store: open the first level rather than count the lock loop past button 0.
    LevelLock = stored < 1 ? 1 : stored;

    for (int i = 0; i < LevelCount; ++i) {
        Button* button = LevelButton[static_cast<std::size_t>(i)].get();
        if (!button) continue;
        if (Text* label = labelOf(*button)) {
            LevelNumber = label->gameObject().getRef<Text>();
            label->text = std::to_string(i + 1);
        }
        button->interactable = true;
        button->setFace(UnlockSprite);
    }
    showPageOfLock();
    if (LevelLock >= LevelCount) return;

    for (int j = LevelCount - 1; j >= LevelLock; --j) {
        Button* button = LevelButton[static_cast<std::size_t>(j)].get();
        if (!button) continue;
        // The number stays, small, under the lock: a page of locks still says which levels.
        if (Text* label = labelOf(*button)) {
            label->text = std::to_string(j + 1);
            label->fontSize = static_cast<int>(static_cast<float>(label->fontSize) * LockedNumberScale);
            label->gameObject().setLocalPosition(Vec3{0.0f, -button->size.y * LockedNumberDrop, 0.0f});
        }
        button->interactable = false;
        button->setFace(LockSprite);
    }
    if (Text* display = LevelNumberDisplay.get()) display->text = tr("Level %d").arg(LevelLock);
}

void LevelSelect::onFrame() {
    const Input& input = engine().input();
    // An open options screen takes the back key first.
    if (input.backWentDown() && !ModalPanel::Back(engine())) engine().loadScene(GameSceneNames::StartMenu);

    // The options screen covers the row: a slide over it is not meant for the row, which
    // stays on its page as if no finger were down.
    const GameObject* options = OptionObj.get();
    if (input.touches().empty() || (options && options->activeSelf())) {
        // A touch an overlay swallowed ends without an Ended phase.
        if (dragging_) setOpenButtonsPressable(true);
        dragging_ = false;
        easeToPage(engine().time().unscaledDeltaTime());
        lightDots();
        return;
    }
    touch = input.touches().front();
    switch (touch.phase) {
        case TouchPhase::Began:
            dragDistance_ = 0.0f;
            break;
        case TouchPhase::Moved: {
            GameObject& row = gameObject();
            Vec3 p = row.position();
            float x = p.x + touch.deltaPosition.x * speed;
            if (pageCount > 0) x = std::clamp(x, -static_cast<float>(pageCount - 1) * pageWidth, 0.0f);
            row.setPosition({x, p.y, 0.0f});
            dragDistance_ += std::abs(touch.deltaPosition.x);
            if (!dragging_ && dragDistance_ > DragThreshold) {
                dragging_ = true;
                setOpenButtonsPressable(false);
            }
            break;
        }
        case TouchPhase::Stationary:
            break;
        case TouchPhase::Ended:
            // The release has been seen by the buttons already, this frame.
            if (dragging_) setOpenButtonsPressable(true);
            dragging_ = false;
            dragDistance_ = 0.0f;
            break;
    }
    lightDots();
}

int LevelSelect::CurrentPage() const {
    if (pageCount <= 0 || pageWidth <= 0.0f) return 0;
    const int nearest = static_cast<int>(std::lround(-gameObject().position().x / pageWidth));
    return std::clamp(nearest, 0, pageCount - 1);
}

void LevelSelect::showPageOfLock() {
    if (pageCount <= 0 || levelsPerPage <= 0) return;
    const int page = std::min((LevelLock - 1) / levelsPerPage, pageCount - 1);
    GameObject& row = gameObject();
    row.setPosition({-static_cast<float>(page) * pageWidth, row.position().y, 0.0f});
    lightDots();
}

void LevelSelect::easeToPage(float seconds) {
    if (pageCount <= 0) return;
    GameObject& row = gameObject();
    Vec3 p = row.position();
    const float target = -static_cast<float>(CurrentPage()) * pageWidth;
    if (p.x == target) return;
    // Close enough to see no difference: stand exactly on the page.
    const float step = (target - p.x) * std::min(1.0f, seconds * EaseRate);
    const float x = std::abs(target - p.x - step) < 0.5f ? target : p.x + step;
    row.setPosition({x, p.y, 0.0f});
}

void LevelSelect::lightDots() {
    const int page = CurrentPage();
    for (std::size_t i = 0; i < pageDots.size(); ++i)
        if (Image* dot = pageDots[i].get()) dot->color = static_cast<int>(i) == page ? DotLit : DotDim;
}

void LevelSelect::setOpenButtonsPressable(bool pressable) {
    for (int i = 0; i < LevelCount && i < LevelLock; ++i)
        if (Button* button = LevelButton[static_cast<std::size_t>(i)].get()) button->interactable = pressable;
}

void LevelSelect::Level(int number) { engine().loadScene(GameSceneNames::Level(number)); }

void LevelSelect::Menu() { engine().loadScene(GameSceneNames::MainMenu); }

void LevelSelect::Option() {
    if (OptionsPanel* panel = optionsPanel()) panel->Open();
}

void LevelSelect::Cancel() {
    if (OptionsPanel* panel = optionsPanel()) panel->Close();
}

OptionsPanel* LevelSelect::optionsPanel() const {
    GameObject* panel = OptionObj.get();
    return panel ? panel->getComponent<OptionsPanel>() : nullptr;
}

void LevelSelect::ResetLevel() {
    Settings::Values reset{{ProgressKeys::GameCompleted, 0}};
    for (int level = 2; level <= LevelCount; ++level)
        if (hasUnlockKey(level)) reset.emplace(ProgressKeys::LevelUnlock(level), 0);
    // Entering level 1 never lowers the lock, so the reset closes the later levels itself.
    reset.emplace(ProgressKeys::LevelLock, 1);
    engine().settings().setInts(reset);
    engine().loadScene(GameSceneNames::Level(1));
}
