#pragma once
#include <array>

#include "platform/base/Ref.h"
#include "platform/engine/Behaviour.h"
#include "common/BestScores.h"
#include "rules/SceneNames.h"

class LevelSelect;
class Text;

// The stars on the level-select buttons: each open level's fewest winning shots against
// its star shots. It sits beside the LevelSelect, after it, so the buttons are open or locked
// by the time it starts.
class LevelSelectStars : public Behaviour {
public:
    static constexpr int LevelCount = GameSceneNames::LevelCount;
    // Entry i is level i + 1's.
    std::array<Ref<Text>, LevelCount> starTexts{};
    std::array<BestScores::StarShots, LevelCount> starShots{};

    void onStart() override;
};
