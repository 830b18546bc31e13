/*
 * Builds the start screen in one pass: services and backdrop first, then a canvas that parents the
 * title, the buttons and the audio switches. Nothing is kept after the build but what the press
 * handlers captured, and most of these hold the engine by reference, so it has to outlive the
 * scene. The options screen comes late in the build, and its button reaches it through a holder
 * filled afterwards.
 */
#include "scenes/StartMenuScene.h"

#include <memory>
#include <string>
#include <utility>

#include "scenes/AdsObjects.h"
#include "content/ArtBook.h"
#include "content/ArtNames.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Text.h"
#include "scenes/AudioSwitches.h"
#include "scenes/Backdrop.h"
#include "scenes/GameConfig.h"
#include "scenes/GameScenes.h"
#include "scenes/OptionsScreen.h"
#include "scenes/SceneWidgets.h"
#include "scenes/SceneAudio.h"
#include "menus/OptionsPanel.h"
#include "menus/BackKey.h"
#include "scenes/ObjectNames.h"

namespace {
using SceneWidgets::AddButton;
using SceneWidgets::AddText;

constexpr int BackgroundSet = 0;
// Three buttons share a line: "Vibrate: off" must fit in a third of the screen.
constexpr int SmallLabel = 21;
}  // namespace

void BuildStartMenuScene(Engine& engine, const GameConfig& config) {
    AddAdsInit(engine, config.ads);
    AddMenuBackdrop(engine, BackgroundSet);
    AddAudioManager(engine, MenuAudio);

    GameObject& canvas = SceneWidgets::AddCanvas(engine, "Canvas");
    SceneWidgets::AddSceneryText(engine, canvas, "Title", {225, 660, 0}, "hexpop", 72, {420, 110});
    // AutoPlayer::pressPlay looks the button up under this same constant, so the name has to stay
    // shared between the two.
    AddButton(engine, canvas, ObjectNames::PlayButton, {225, 548, 0}, {240, 84}, ArtBook::picture(ArtNames::Button), tr("Play"),
              [&engine] { engine.loadScene(GameSceneNames::LevelMenu); });
    AddButton(engine, canvas, "PuzzlesButton", {150, 462, 0}, {140, 60}, ArtBook::picture(ArtNames::Button), tr("Puzzles"),
              [&engine] { engine.loadScene(GameSceneNames::PuzzleMenu); }, SmallLabel);
    AddButton(engine, canvas, "MyLevelsButton", {300, 462, 0}, {140, 60}, ArtBook::picture(ArtNames::Button), tr("My levels"),
              [&engine] { engine.loadScene(GameSceneNames::MyLevels); }, SmallLabel);

    // The centres stand 147 apart and each face is 136 wide, which leaves 11 between neighbours:
    // 78 + 68 = 146, and 225 - 68 = 157. The row of links below uses the same three columns.
    for (auto [which, x] : {std::pair{AudioSwitch::Sound, 78.0f}, std::pair{AudioSwitch::Music, 225.0f},
                            std::pair{AudioSwitch::Vibration, 372.0f}})
        AddAudioSwitch(engine, canvas, which, {x, 330, 0}, {136, 60}, SmallLabel);

    const LinksConfig links = config.links;
    // The label is a Message, so a row can hold a translated text or, for a brand name that reads
    // the same everywhere, a plain string.
    struct Link {
        const char* name;
        Message label;
        std::string url;
        float x;
    };
    // The rows are temporaries that end with the loop, so each handler takes its own copy of the
    // url; a reference to the row would dangle by the time of a press.
    for (const Link& link : {Link{"WebsiteButton", tr("Website"), links.website, 78},
                             Link{"FacebookButton", "Facebook", links.facebook, 225},
                             Link{"InstagramButton", "Instagram", links.instagram, 372}})
        AddButton(engine, canvas, link.name, {link.x, 220, 0}, {136, 60}, ArtBook::picture(ArtNames::Button), link.label,
                  [&engine, url = link.url] { engine.application().openUrl(url); }, SmallLabel);

    // A phone's game is left the phone's way; Quit there would only end the page's game.
    if (!engine.application().touchOnly())
        AddButton(engine, canvas, "QuitButton", {225, 100, 0}, {180, 64}, ArtBook::picture(ArtNames::Button), tr("Quit"),
                  [&engine] { engine.application().quit(); });
    // Like the menu screen's, but only a new press: the one that left the level select
    // may still be held.
    canvas.addComponent<BackKey>().action = [&engine] { engine.application().quit(); };

    // The screen is made after its button, so that it is drawn over it.
    auto options = std::make_shared<Ref<OptionsPanel>>();
    // The handler shares the holder instead of copying the reference, which is still empty here;
    // the assignment below is then seen by the handler too.
    AddButton(engine, canvas, "OptionsButton", {225, 398, 0}, {180, 50}, ArtBook::picture(ArtNames::Button), tr("Options"),
              [options] {
                  // A press does nothing when the holder yields no panel.
                  if (OptionsPanel* panel = options->get()) panel->Open();
              },
              SmallLabel);
    *options = AddOptionsScreen(engine, canvas).gameObject().getRef<OptionsPanel>();
    SceneWidgets::AddMenuFocus(engine);
}
