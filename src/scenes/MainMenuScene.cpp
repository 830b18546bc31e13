/*
 * Builds the main menu: backdrop, the MainMenu behaviour on its own object, then a canvas with
 * title, four buttons and a hint. The behaviour is made before the buttons, because their handlers
 * refer to it.
 */
#include "scenes/MainMenuScene.h"

#include "content/ArtBook.h"
#include "content/ArtNames.h"
#include "platform/engine/Engine.h"
#include "scenes/Backdrop.h"
#include "scenes/GameConfig.h"
#include "scenes/SceneWidgets.h"
#include "menus/MainMenu.h"
#include "scenes/ObjectNames.h"

namespace {
constexpr int BackgroundSet = 2;
}

void BuildMainMenuScene(Engine& engine, const GameConfig& config) {
    AddMenuBackdrop(engine, BackgroundSet);
    GameObject& holder = engine.createObject("MainMenu");
    holder.addComponent<MainMenu>().links = config.links;
    Ref<MainMenu> menu = holder.getRef<MainMenu>();
    // Turns a MainMenu method into a click handler. The handler holds a Ref and checks it at the
    // press, so a button that outlives the menu object does nothing.
    auto bind = [menu](void (MainMenu::*action)()) {
        return [menu, action] {
            if (MainMenu* m = menu.get()) (m->*action)();
        };
    };

    GameObject& canvas = SceneWidgets::AddCanvas(engine, "Canvas");
    SceneWidgets::AddSceneryText(engine, canvas, "Title", {225, 660, 0}, "hexpop", 64, {420, 100});
    struct Entry {
        const char* name;
        Message label;
        void (MainMenu::*action)();
        float y;
    };
    // A new button needs one more entry here, with a height that keeps it clear of its neighbours:
    // the faces are 72 high and the closest rows 90 apart.
    for (const Entry& entry : {Entry{ObjectNames::PlayButton, tr("Play"), &MainMenu::PlayGame, 500},
                               Entry{"WebsiteButton", tr("Website"), &MainMenu::OpenLink, 390},
                               Entry{"FacebookButton", "Facebook", &MainMenu::fbLink, 300},
                               Entry{"InstagramButton", "Instagram", &MainMenu::instaLink, 210}})
        SceneWidgets::AddButton(engine, canvas, entry.name, {225, entry.y, 0}, {240, 72}, ArtBook::picture(ArtNames::Button),
                               entry.label, bind(entry.action));
    SceneWidgets::AddSceneryText(engine, canvas, "QuitHint", {225, 90, 0}, tr("Hold back to quit"), 20);
    SceneWidgets::AddMenuFocus(engine, false);
}
