#include "scenes/StartMenuScene.h"

#include <array>
#include <string>

#include "ads/AdsObjects.h"
#include "platform/ArtBook.h"
#include "platform/ArtNames.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Text.h"
#include "scenes/Backdrop.h"
#include "scenes/GameConfig.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneWidgets.h"
#include "tracking/TrackingObjects.h"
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

AudioManager& addAudioManager(Engine& engine) {
    GameObject& holder = engine.createObject("AudioManager");
    AudioManager& manager = holder.addComponent<AudioManager>();
    manager.isVolumeSound = true;
    manager.isVolumeMusic = true;
    manager.isVibrate = true;
    for (const Player& p : Players) {
        GameObject& object = engine.createObject(p.name, &holder);
        AudioSource& source = object.addComponent<AudioSource>();
        source.clip = p.clip;
        source.loop = p.loop;
        source.volume = p.volume;
        manager.*p.slot = object.getRef<AudioSource>();
    }
    return manager;
}

std::string switchLabel(const char* what, bool on) { return std::string(what) + (on ? ": on" : ": off"); }

// A switch button whose label follows the switch it flips.
void addSwitch(Engine& engine, GameObject& parent, const char* name, const char* what, float x,
               const Ref<AudioManager>& audio, void (AudioManager::*toggle)(), bool AudioManager::*state) {
    GameObject& button = AddButton(engine, parent, name, {x, 330, 0}, {136, 60}, ArtBook::picture(ArtNames::Button),
                                   switchLabel(what, (*audio).*state), nullptr, SmallLabel);
    Ref<Text> label = button.child(0)->getRef<Text>();
    button.getComponent<Button>()->onClick.push_back([audio, label, toggle, state, what] {
        if (!audio || !label) return;
        ((*audio).*toggle)();
        label->text = switchLabel(what, (*audio).*state);
    });
}
}  // namespace

void BuildStartMenuScene(Engine& engine, const GameConfig& config) {
    AddTrackingClient(engine, config.tracking);
    AddAdsInit(engine, config.ads);
    AddMenuBackdrop(engine, BackgroundSet);
    Ref<AudioManager> audio = addAudioManager(engine).gameObject().getRef<AudioManager>();

    GameObject& canvas = SceneWidgets::AddCanvas(engine, "Canvas");
    AddText(engine, canvas, "Title", {225, 660, 0}, "hexpop", 72, {420, 110});
    AddButton(engine, canvas, "PlayButton", {225, 480, 0}, {240, 84}, ArtBook::picture(ArtNames::Button), "Play",
              [&engine] { engine.loadScene(GameSceneNames::LevelMenu); });

    addSwitch(engine, canvas, "SoundButton", "Sound", 78, audio, &AudioManager::ToggleSound,
              &AudioManager::isVolumeSound);
    addSwitch(engine, canvas, "MusicButton", "Music", 225, audio, &AudioManager::ToggleMusic,
              &AudioManager::isVolumeMusic);
    addSwitch(engine, canvas, "VibrateButton", "Vibrate", 372, audio, &AudioManager::ToggleVibrate,
              &AudioManager::isVibrate);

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
}
