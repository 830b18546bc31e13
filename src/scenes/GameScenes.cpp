/*
 * Registers a builder for each scene, which runs later when the scene is made. The shorter
 * overloads fill in what the caller left out and end in the last one, which does the work. The
 * scenes added here are built in three steps: tracking, the scene's own objects, then the fade
 * veil. Their builders share one copy of the configuration.
 */
#include "scenes/GameScenes.h"

#include <functional>
#include <memory>

#include "content/ArtBook.h"
#include "content/ArtNames.h"
#include "platform/base/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "scenes/SceneWidgets.h"
#include "common/FadingLook.h"
#include "scenes/GameCompletedScene.h"
#include "scenes/GameConfig.h"
#include "scenes/LevelMenuScene.h"
#include "scenes/LevelSlot.h"
#include "scenes/MainMenuScene.h"
#include "scenes/PuzzleScenes.h"
#include "scenes/StartMenuScene.h"
#include "scenes/LevelTable.h"
#include "scenes/TrackingObjects.h"

namespace {
// First in every scene, before anything in it can send: play time counts on every screen
// and the address lookup starts with the game.
void addTracking(Engine& engine, const TrackingConfig& config) {
    AddTrackingClient(engine, config);
    AddPostbackSender(engine, config);
}

// Last in every scene, over everything in it: the screen comes up out of black.
void addFadeIn(Engine& engine) {
    constexpr float FadeSeconds = 0.2f;
    constexpr int OverEverything = 1000;
    GameObject& canvas = SceneWidgets::AddCanvas(engine, "SceneFade", OverEverything);
    // A white picture tinted opaque black and as large as the screen, so it hides the whole scene
    // until it fades.
    GameObject& veil = SceneWidgets::AddPicture(engine, &canvas, "SceneFadeVeil", Screen::Centre, ArtBook::picture(ArtNames::White),
                                                Vec2{static_cast<float>(Screen::Width), static_cast<float>(Screen::Height)},
                                                Color{0.0f, 0.0f, 0.0f, 1.0f});
    FadingLook& fade = veil.addComponent<FadingLook>();
    fade.seconds = FadeSeconds;
    fade.realTime = true;
}
}  // namespace

void RegisterGameScenes(Engine& engine, const GameConfig& config) {
    const auto table = LevelTable::Locate();
    // Both loaded values are temporaries that die when this call ends, so no builder may keep a
    // reference into them.
    RegisterGameScenes(engine, config, LevelTable::Load(table), PuzzleWorld::Load(PuzzleWorld::FolderBeside(table)));
}

void RegisterGameScenes(Engine& engine, const GameConfig& config, const LevelTable& levels) {
    RegisterGameScenes(engine, config, levels, PuzzleWorld{});
}

void RegisterGameScenes(Engine& engine, const GameConfig& config, const LevelTable& levels, const PuzzleWorld& puzzles) {
    // The builders run long after registration, so they keep their own copy.
    auto shared = std::make_shared<const GameConfig>(config);
    auto withTracking = [shared](std::function<void(Engine&, const GameConfig&)> build) {
        return [shared, build](Engine& e) {
            addTracking(e, shared->tracking);
            build(e, *shared);
            addFadeIn(e);
        };
    };
    engine.addScene(std::string(GameSceneNames::StartMenu), withTracking(BuildStartMenuScene));
    // The star shots are worked out once, here, and stored in the lambda, so the menu does not
    // need `levels` later.
    engine.addScene(std::string(GameSceneNames::LevelMenu),
                    withTracking([stars = StarShotsOf(levels)](Engine& e, const GameConfig&) { BuildLevelMenuScene(e, stars); }));
    engine.addScene(std::string(GameSceneNames::MainMenu), withTracking(BuildMainMenuScene));
    // Three scenes are added before this loop, so level N stands at N + 2 (Level1 at 3, Level7 at
    // 9), which is what FirstLevelBuildIndex relies on. Adding a scene earlier would shift every
    // level.
    for (int number = 1; number <= LevelTable::LevelCount; ++number) {
        // The row is copied because `levels` may be gone when the scene is built. The lambda
        // repeats the steps of withTracking to pass the row on, so a change to their order belongs
        // in both places.
        LevelTableRow row = levels.level(number);
        engine.addScene(GameSceneNames::Level(number), [shared, row](Engine& e) {
            addTracking(e, shared->tracking);
            BuildLevelSlot(e, row, *shared);
            addFadeIn(e);
        });
    }
    engine.addScene(std::string(GameSceneNames::GameCompleted),
                    withTracking([](Engine& e, const GameConfig&) { BuildGameCompletedScene(e); }));
    RegisterPuzzleScenes(engine, shared, puzzles);
}
