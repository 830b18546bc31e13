/*
 * Registers the puzzle scenes with the engine and builds each one when it is loaded. The select
 * screen and the list of the player's boards are menus; the list leaves its choice in a path
 * shared for the whole run, which the scene that plays the board reads back. Shipped puzzles and
 * the player's own boards meet in BuildDesignedLevel, which turns a layout into level settings. A
 * player's board that fails to load or breaks a rule gets a page with the reason instead.
 */
#include "scenes/PuzzleScenes.h"

#include <string>

#include "content/ArtBook.h"
#include "content/ArtNames.h"
#include "menus/BackKey.h"
#include "menus/PuzzleSelect.h"
#include "platform/base/Log.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Text.h"
#include "rules/SceneNames.h"
#include "scenes/Backdrop.h"
#include "scenes/GameConfig.h"
#include "scenes/LevelScene.h"
#include "scenes/LevelSlot.h"
#include "scenes/SceneWidgets.h"
#include "scenes/TrackingObjects.h"

namespace {
using SceneWidgets::AddButton;

constexpr int MenuBackgroundSet = 2;

// The select screen's grid: 5 across, 6 down, read line by line.
struct PuzzleGrid {
    // With the first centre at 65 and steps of 80, the fifth column is centred on 385 and its
    // buttons end at 419. Changing one of these values means checking the others.
    static constexpr int Columns = 5;
    static constexpr float FirstX = 65;
    static constexpr float TopY = 640;
    static constexpr float Spacing = 80;
    static constexpr float ButtonSize = 68;
    // Measured from the button's centre. The text box is 18 high, so it spans -33 to -15 and stays
    // inside the button, whose lower edge is at -34.
    static constexpr float StarLineY = -24.0f;
    static constexpr int StarSize = 16;
    static Vec3 place(int index) {
        return {FirstX + static_cast<float>(index % Columns) * Spacing,
                TopY - static_cast<float>(index / Columns) * Spacing, 0};
    }
};

// The player's own boards: the "levels/" folder of the data folder, and the one chosen.
std::filesystem::path MyLevelsFolder(const Engine& engine) { return engine.options().dataDir / "levels"; }
// The list screen sets it before it loads "_MyLevel"; it lasts for the run.
std::shared_ptr<std::filesystem::path> ChosenLevel() {
    // Made on the first call, and the same path object is handed out afterwards, so a write
    // through one call is seen by the next. It holds an empty path until a level is chosen.
    static auto chosen = std::make_shared<std::filesystem::path>();
    return chosen;
}

void addTracking(Engine& engine, const GameConfig& config) {
    AddTrackingClient(engine, config.tracking);
    AddPostbackSender(engine, config.tracking);
}

// Fills three lists of PuzzleSelect in step: entry i of buttons, starTexts and starShots belongs
// to puzzle i + 1. Adding to one without the others would shift the puzzles that follow.
void BuildPuzzleMenu(Engine& engine, const PuzzleWorld& world) {
    AddMenuBackdrop(engine, MenuBackgroundSet);
    GameObject& canvas = SceneWidgets::AddCanvas(engine, "Canvas");
    SceneWidgets::AddSceneryText(engine, canvas, "Title", {225, 740, 0}, tr("Puzzles"), 40, {420, 60});
    GameObject& grid = engine.createObject("PuzzleGrid", &canvas);
    PuzzleSelect& select = grid.addComponent<PuzzleSelect>();
    select.LockSprite = ArtBook::picture(ArtNames::ButtonLocked);
    select.UnlockSprite = ArtBook::picture(ArtNames::ButtonUnlocked);
    // The callbacks hold this ref and test it at each press, so a press that comes after the
    // component is gone does nothing.
    const Ref<PuzzleSelect> ref = grid.getRef<PuzzleSelect>();
    for (std::size_t i = 0; i < world.levels.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        GameObject& button = AddButton(engine, grid, "PuzzleButton_" + std::to_string(number),
                                       PuzzleGrid::place(static_cast<int>(i)), {PuzzleGrid::ButtonSize, PuzzleGrid::ButtonSize},
                                       select.UnlockSprite, std::to_string(number), [ref, number] {
                                           if (PuzzleSelect* s = ref.get()) s->Puzzle(number);
                                       });
        select.buttons.push_back(button.getRef<Button>());
        // Starts empty and is added after the button's own label, so the label remains the
        // button's first child.
        GameObject& stars = SceneWidgets::AddText(engine, button, "Stars", {0, PuzzleGrid::StarLineY, 0}, "",
                                                  PuzzleGrid::StarSize, {PuzzleGrid::ButtonSize, 18});
        select.starTexts.push_back(stars.getRef<Text>());
        select.starShots.push_back(world.levels[i]->starShots);
    }
    AddButton(engine, canvas, "ClassicButton", {120, 55, 0}, {180, 64}, ArtBook::picture(ArtNames::Button), tr("Classic"),
              [ref] {
                  if (PuzzleSelect* s = ref.get()) s->Classic();
              });
    AddButton(engine, canvas, "MenuButton", {330, 55, 0}, {180, 64}, ArtBook::picture(ArtNames::Button), tr("Menu"), [ref] {
        if (PuzzleSelect* s = ref.get()) s->Menu();
    });
    SceneWidgets::AddMenuFocus(engine);
}

// One button per layout of the player's folder, by its name; a note where there is none.
void BuildMyLevels(Engine& engine) {
    // The ninth button is centred on 650 - 8 * 62 = 154 and ends at 127, above the menu button's
    // top at 87. Layouts after the ninth in file name order get no button.
    constexpr std::size_t Shown = 9;
    AddMenuBackdrop(engine, MenuBackgroundSet);
    GameObject& canvas = SceneWidgets::AddCanvas(engine, "Canvas");
    SceneWidgets::AddSceneryText(engine, canvas, "Title", {225, 740, 0}, tr("My levels"), 40, {420, 60});
    // The list is also empty when the folder does not exist, so the note below serves both cases.
    const auto files = PuzzleWorld::LayoutFiles(MyLevelsFolder(engine));
    if (files.empty())
        SceneWidgets::AddSceneryText(engine, canvas, "Empty", {225, 520, 0},
                                     tr("No levels yet: make one with hexpop --edit %s")
                                         .arg((MyLevelsFolder(engine) / "board.txt").string()),
                                     20, {420, 120});
    for (std::size_t i = 0; i < files.size() && i < Shown; ++i) {
        // The file's name without its extension is the label unless the layout can be read and has
        // a name of its own.
        std::string label = files[i].stem().string();
        // A layout that cannot be read must not stop the whole list. It keeps its file name and
        // its button, and the reason is shown once it is chosen.
        try {
            if (const BoardLayout layout = LoadLayout(files[i].string()); !layout.name.empty()) label = layout.name;
        } catch (const LayoutError&) {
        }
        // The callback takes its own copy of the path, since the list of files is gone by the time
        // of a press.
        AddButton(engine, canvas, "MyLevel_" + std::to_string(i + 1), {225, 650 - 62.0f * static_cast<float>(i), 0},
                  {380, 54}, ArtBook::picture(ArtNames::Button), label, [&engine, file = files[i]] {
                      // The choice has to be stored before the load, because the scene reads it
                      // while it is being built.
                      ChooseMyLevel(file);
                      engine.loadScene(GameSceneNames::MyLevel);
                  }, 22);
    }
    AddButton(engine, canvas, "MenuButton", {225, 55, 0}, {180, 64}, ArtBook::picture(ArtNames::Button), tr("Menu"),
              [&engine] { engine.loadScene(GameSceneNames::StartMenu); });
    canvas.addComponent<BackKey>().action = [&engine] { engine.loadScene(GameSceneNames::StartMenu); };
    SceneWidgets::AddMenuFocus(engine);
}

// A board that cannot be played says why, with the way back.
void BuildUnplayable(Engine& engine, const std::string& why) {
    Log::Write("my level not played: " + why);
    AddMenuBackdrop(engine, MenuBackgroundSet);
    GameObject& canvas = SceneWidgets::AddCanvas(engine, "Canvas");
    SceneWidgets::AddSceneryText(engine, canvas, "Title", {225, 640, 0}, tr("This board cannot be played"), 28, {420, 60});
    SceneWidgets::AddSceneryText(engine, canvas, "Why", {225, 520, 0}, why, 18, {420, 160});
    AddButton(engine, canvas, "BackButton", {225, 300, 0}, {220, 70}, ArtBook::picture(ArtNames::Button), tr("Back"),
              [&engine] { engine.loadScene(GameSceneNames::MyLevels); });
    canvas.addComponent<BackKey>().action = [&engine] { engine.loadScene(GameSceneNames::MyLevels); };
    SceneWidgets::AddMenuFocus(engine);
}

// Loads the chosen file anew each time the scene is built, so edits made to the file since then
// are picked up on a replay.
void BuildMyLevel(Engine& engine, const GameConfig& config) {
    const std::filesystem::path file = *ChosenLevel();
    std::shared_ptr<BoardLayout> layout;
    try {
        layout = std::make_shared<BoardLayout>(LoadLayout(file.string()));
    } catch (const LayoutError& e) {
        BuildUnplayable(engine, e.what());
        return;
    }
    // The first finding of Error severity stops the board and its text becomes the reason shown.
    // Findings of other severities let it play.
    for (const LayoutFinding& finding : ValidateLayout(*layout))
        if (finding.severity == LayoutFinding::Severity::Error) {
            BuildUnplayable(engine, finding.text(file.string()));
            return;
        }
    // The player's own words, as written.
    BuildDesignedLevel(engine, layout, config, std::string(GameSceneNames::MyLevels), {layout->name, layout->teaches});
}
}  // namespace

// Replaces the previous choice, which otherwise stays, so loading the scene again plays the same
// file.
void ChooseMyLevel(const std::filesystem::path& file) { *ChosenLevel() = file; }

void BuildDesignedLevel(Engine& engine, const std::shared_ptr<const BoardLayout>& layout, const GameConfig& config,
                        const std::string& nextScene, const BoardIntro& intro) {
    LevelSceneSettings settings;
    // The layout supplies the pace, the number of starting rows and the number of colours, so
    // these always agree with the board it describes.
    settings.profile._timeToPushDown = layout->pushSeconds;
    settings.profile._initRows = layout->rows();
    settings.profile._numberOfDifferentColors = layout->colourCount();
    settings.backgroundSet = layout->backgroundSet;
    // Only a pointer is kept here, so the config must outlive the level. The scene callbacks
    // registered below hold it through a shared pointer.
    settings.config = &config;
    settings.layout = layout;
    settings.starShots = layout->starShots;
    settings.nextScene = nextScene;
    settings.intro = intro;
    BuildLevelSlot(engine, settings, config);
}

// The callbacks own what they need: a shared pointer to the config and copies of the world or of a
// layout's pointer, so the caller's world may go once this returns. The order of the addScene
// calls matters, since a puzzle with no next scene named continues to the one registered after it.
void RegisterPuzzleScenes(Engine& engine, std::shared_ptr<const GameConfig> config, const PuzzleWorld& world) {
    engine.addScene(std::string(GameSceneNames::PuzzleMenu), [config, world](Engine& e) {
        addTracking(e, *config);
        BuildPuzzleMenu(e, world);
    });
    for (std::size_t i = 0; i < world.levels.size(); ++i) {
        // Only the final puzzle names its next scene. Of 30 puzzles, the one at index 29 leads
        // back to the select screen; left empty, it would continue to the player's list, which is
        // registered next.
        const bool last = i + 1 == world.levels.size();
        engine.addScene(GameSceneNames::Puzzle(static_cast<int>(i) + 1), [config, layout = world.levels[i], last](Engine& e) {
            addTracking(e, *config);
            BuildDesignedLevel(e, layout, *config, last ? std::string(GameSceneNames::PuzzleMenu) : std::string(),
                               {PuzzleWorld::Translated(layout->name), PuzzleWorld::Translated(layout->teaches)});
        });
    }
    engine.addScene(std::string(GameSceneNames::MyLevels), [config](Engine& e) {
        addTracking(e, *config);
        BuildMyLevels(e);
    });
    engine.addScene(std::string(GameSceneNames::MyLevel), [config](Engine& e) {
        addTracking(e, *config);
        BuildMyLevel(e, *config);
    });
}
