#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/base/Message.h"
#include "rules/BoardLayout.h"
#include "rules/LevelProfile.h"

class Engine;
struct GameConfig;

// What a designed board's card says as its level starts (see PuzzleIntro): nothing shows
// without a name.
struct BoardIntro {
    Message name;
    Message teaches;
};

// What one level scene is made of beyond its fixed layout.
struct LevelSceneSettings {
    LevelProfile profile;
    // The scrolling picture set behind the board (0..3; other values wrap).
    int backgroundSet = 0;
    // The game's configuration, for the objects that need it; null in tests.
    const GameConfig* config = nullptr;
    // The most shots a win may take for one, two and three stars (none when 0).
    std::array<int, 3> starShots{};
    // A designed board in place of the profile's random rows; null for a classic level.
    std::shared_ptr<const BoardLayout> layout{};
    // Where the win's continue leads; empty: the next scene of the list.
    std::string nextScene{};
    // The designed board's card; none for a classic level.
    BoardIntro intro{};
};

// Builds a playable level: the board and its ceiling, the gun with its two balls, the
// aiming line, the deadline, six buckets, the audio manager, the score and booster texts,
// and the pause, win and game-over screens, all wired to one game manager.
void BuildLevelScene(Engine& engine, const LevelSceneSettings& settings);
