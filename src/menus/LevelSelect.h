#pragma once
#include <array>
#include <vector>

#include "platform/base/Color.h"

#include "platform/engine/Behaviour.h"
#include "platform/base/Input.h"
#include "platform/engine/Picture.h"
#include "platform/base/Ref.h"
#include "rules/SceneNames.h"

class Button;
class Image;
class GameObject;
class OptionsPanel;
class Text;

// The level-select screen: opens the buttons of the levels up to the stored "LevelLock",
// lets a finger slide the row of buttons sideways, starts the chosen level and can reset
// the progression. It sits on the object that carries the row of buttons.
class LevelSelect : public Behaviour {
public:
    // A locked button's number: this share of its size, this share of its height below its centre.
    static constexpr float LockedNumberScale = 0.55f;
    static constexpr float LockedNumberDrop = 0.37f;
    static constexpr int LevelCount = GameSceneNames::LevelCount;
    // A finger that has slid the row this far is dragging, not pressing: the buttons stay
    // unpressable until it lifts, so letting go over a button does not start its level.
    static constexpr float DragThreshold = 10.0f;

    int LevelLock = 1;
    // Entry i starts level i + 1; its first child carries the number label.
    std::array<Ref<Button>, LevelCount> LevelButton{};
    Picture LockSprite;
    Picture UnlockSprite;
    Ref<Text> LevelNumber;
    Ref<Text> LevelNumberDisplay;
    // The options screen's root (carrying its OptionsPanel).
    Ref<GameObject> OptionObj;
    Touch touch;
    float speed = 1.0f;

    // The row as pages, `pageWidth` apart, one dot each (scene data). With pages set, the
    // row cannot be dragged past its first or last page, and once the finger lifts it
    // eases to the nearest page, whose dot is lit. Without, it follows the finger freely.
    // The screen opens on the page that holds the highest open level.
    int pageCount = 0;
    float pageWidth = 450.0f;
    int levelsPerPage = 20;
    std::vector<Ref<Image>> pageDots;
    // How fast the row eases: the share of the way left covered per second, about.
    static constexpr float EaseRate = 12.0f;
    static constexpr Color DotLit = Color::White();
    static constexpr Color DotDim{1.0f, 1.0f, 1.0f, 0.35f};

    // The page nearest to where the row stands now (0 first).
    int CurrentPage() const;

    // The level buttons' action: Level(7) loads "Level7". Locked buttons cannot be pressed,
    // so nothing here checks the lock.
    void Level(int number);
    void Menu();
    void Option();
    void Cancel();
    void ResetLevel();

    void onStart() override;
    void onFrame() override;

private:
    OptionsPanel* optionsPanel() const;
    void setOpenButtonsPressable(bool pressable);
    void showPageOfLock();
    void easeToPage(float seconds);
    void lightDots();
    float dragDistance_ = 0.0f;
    bool dragging_ = false;
};
