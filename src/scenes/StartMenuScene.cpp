#include "scenes/StartMenuScene.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "scenes/AdsObjects.h"
#include "content/ArtBook.h"
#include "content/ArtNames.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Text.h"
#include "scenes/AudioSwitches.h"
#include "scenes/Backdrop.h"
#include "scenes/GameConfig.h"
#include "scenes/GameScenes.h"
#include "scenes/OptionsScreen.h"
#include "scenes/SceneWidgets.h"
#include "ui/OptionsPanel.h"
#include "ui/AudioManager.h"
#include "ui/BackKey.h"

namespace {
using SceneWidgets::AddButton;
using SceneWidgets::AddText;

constexpr int BackgroundSet = 0;
// Three buttons share a line: "Vibrate: off" must fit in a third of the screen.
constexpr int SmallLabel = 21;

struct Player {
    const char* name;
    Ref<AudioSource> AudioManager::*slot;
    const char* clip;
    bool loop;
    float volume;
};

// The manager starts its game theme as it is created; on the start screen that player
// carries the menu tune, so the menus sound like menus.
constexpr std::array<Player, 9> Players{{
    {"ThemeMenu", &AudioManager::themeMenu, "theme_menu", true, 0.6f},
    {"ThemeGame", &AudioManager::themeGame, "theme_menu", true, 0.6f},
    {"Click", &AudioManager::click, "click", false, 1.0f},
    {"Success", &AudioManager::success, "success", false, 1.0f},
    {"Shoot", &AudioManager::shoot, "shoot", false, 1.0f},
    {"Win", &AudioManager::win, "win", false, 1.0f},
    {"Gameover", &AudioManager::gameover, "gameover", false, 1.0f},
    {"Warning", &AudioManager::warning, "warning", false, 1.0f},
    {"Bomb", &AudioManager::bomb, "bomb", false, 1.0f},
}};

void addAudioManager(Engine& engine) {
    GameObject& holder = engine.createObject("AudioManager");
    AudioManager& manager = holder.addComponent<AudioManager>();
    for (const Player& p : Players) {
        GameObject& object = engine.createObject(p.name, &holder);
        AudioSource& source = object.addComponent<AudioSource>();
        source.clip = p.clip;
        source.loop = p.loop;
        source.volume = p.volume;
        manager.*p.slot = object.getRef<AudioSource>();
    }
}

}  // namespace

void BuildStartMenuScene(Engine& engine, const GameConfig& config) {
    AddAdsInit(engine, config.ads);
    AddMenuBackdrop(engine, BackgroundSet);
    addAudioManager(engine);

    GameObject& canvas = SceneWidgets::AddCanvas(engine, "Canvas");
    SceneWidgets::AddSceneryText(engine, canvas, "Title", {225, 660, 0}, "hexpop", 72, {420, 110});
    AddButton(engine, canvas, "PlayButton", {225, 480, 0}, {240, 84}, ArtBook::picture(ArtNames::Button), "Play",
              [&engine] { engine.loadScene(GameSceneNames::LevelMenu); });

    for (auto [which, x] : {std::pair{AudioSwitch::Sound, 78.0f}, std::pair{AudioSwitch::Music, 225.0f},
                            std::pair{AudioSwitch::Vibration, 372.0f}})
        AddAudioSwitch(engine, canvas, which, {x, 330, 0}, {136, 60}, SmallLabel);

    const LinksConfig links = config.links;
    struct Link {
        const char* name;
        const char* label;
        std::string url;
        float x;
    };
    for (const Link& link : {Link{"WebsiteButton", "Website", links.website, 78},
                             Link{"FacebookButton", "Facebook", links.facebook, 225},
                             Link{"InstagramButton", "Instagram", links.instagram, 372}})
        AddButton(engine, canvas, link.name, {link.x, 220, 0}, {136, 60}, ArtBook::picture(ArtNames::Button), link.label,
                  [&engine, url = link.url] { engine.application().openUrl(url); }, SmallLabel);

    AddButton(engine, canvas, "QuitButton", {225, 100, 0}, {180, 64}, ArtBook::picture(ArtNames::Button), "Quit",
              [&engine] { engine.application().quit(); });
    // Like the menu screen's, but only a new press: the one that left the level select
    // may still be held.
    canvas.addComponent<BackKey>().action = [&engine] { engine.application().quit(); };

    // The screen is made after its button, so that it is drawn over it.
    auto options = std::make_shared<Ref<OptionsPanel>>();
    AddButton(engine, canvas, "OptionsButton", {225, 398, 0}, {180, 50}, ArtBook::picture(ArtNames::Button), "Options",
              [options] {
                  if (OptionsPanel* panel = options->get()) panel->Open();
              },
              SmallLabel);
    *options = AddOptionsScreen(engine, canvas).gameObject().getRef<OptionsPanel>();
    SceneWidgets::AddMenuFocus(engine);
}
