/*
 * Builds the closing screen: the backdrop first, then a canvas with two texts and one button, and
 * the menu focus once the button exists. The button and the back key both load the start screen.
 */
#include "scenes/GameCompletedScene.h"

#include "content/ArtBook.h"
#include "content/ArtNames.h"
#include "platform/engine/Engine.h"
#include "scenes/Backdrop.h"
#include "scenes/GameScenes.h"
#include "scenes/LevelTable.h"
#include "scenes/SceneWidgets.h"
#include "menus/BackKey.h"

namespace {
constexpr int BackgroundSet = 3;
}

void BuildGameCompletedScene(Engine& engine) {
    AddMenuBackdrop(engine, BackgroundSet);
    GameObject& canvas = SceneWidgets::AddCanvas(engine, "Canvas");
    SceneWidgets::AddSceneryText(engine, canvas, "Title", {225, 600, 0}, tr("Congratulations!"), 48, {430, 80});
    // The count is passed twice: once to choose the plural form, once to fill in %d.
    SceneWidgets::AddSceneryText(engine, canvas, "Message", {225, 520, 0}, trn("You have cleared all %d levels.", "You have cleared all %d levels.", LevelTable::LevelCount).arg(LevelTable::LevelCount), 26);
    SceneWidgets::AddButton(engine, canvas, "StartMenuButton", {225, 360, 0}, {260, 80}, ArtBook::picture(ArtNames::Button),
                           tr("Start screen"), [&engine] { engine.loadScene(GameSceneNames::StartMenu); });
    canvas.addComponent<BackKey>().action = [&engine] { engine.loadScene(GameSceneNames::StartMenu); };
    SceneWidgets::AddMenuFocus(engine);
}
