#pragma once
#include <array>

#include "platform/engine/Behaviour.h"
#include "platform/base/Input.h"
#include "platform/engine/Picture.h"
#include "platform/base/Ref.h"

class Button;
class GameObject;
class Text;

// The level-select screen: opens the buttons of the levels up to the stored "LevelLock",
// lets a finger slide the row of buttons sideways, starts the chosen level and can reset
// the progression. It sits on the object that carries the row of buttons.
class LevelSelect : public Behaviour {
public:
    static constexpr int LevelCount = 100;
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
    Ref<GameObject> OptionObj;
    Touch touch;
    float speed = 1.0f;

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
    void setOpenButtonsPressable(bool pressable);
    float dragDistance_ = 0.0f;
    bool dragging_ = false;
};
