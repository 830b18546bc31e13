#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "support/GameDevices.h"
#include "platform/engine/Engine.h"
#include "platform/engine/NullDisplay.h"
#include "platform/store/SqliteSettingsStorage.h"
#include "platform/engine/Text.h"
#include "board/Ball.h"
#include "common/ColorSymbols.h"
#include "level/Gun.h"
#include "level/InputController.h"
#include "common/KeyBindings.h"
#include "scenes/FullscreenChoice.h"
#include "scenes/GameConfig.h"
#include "scenes/GameScenes.h"
#include "scenes/LevelTable.h"
#include "support/MenuTestSupport.h"
#include "support/EngineTestSupport.h"
#include "level/FirstRunGuide.h"
#include "rules/OptionKeys.h"
#include "platform/base/Translation.h"
#include "menus/GameLanguages.h"

namespace {
// A game on a settings file in its own folder, so a second one is the same player's
// next start.
struct Game {
    // Settings and display have to be in place before the devices are moved into the engine, and
    // the scenes are registered before the input feed is built on it. Without a display argument
    // the one from the headless devices stays.
    explicit Game(const std::filesystem::path& dir, std::unique_ptr<Display> display = nullptr) {
        EngineOptions options = EngineOptions::Headless();
        options.dataDir = dir;
        EngineDevices devices = HeadlessGameDevices();
        devices.settings = OpenSqliteSettings(dir / "settings.db");
        if (display) devices.display = std::move(display);
        engine = std::make_unique<Engine>(options, std::move(devices));
        engine->application().setBrowserEnabled(false);
        RegisterGameScenes(*engine, GameConfig{}, LevelTable::Load(std::string(HEXPOP_SOURCE_DIR) + "/data/levels.csv"));
        input = std::make_unique<FrameInput>(*engine);
    }
    // Press and release fall in two separate frames, both at the place the button had before the
    // first, so a button that moves or goes away in between does not change the tap. A missing
    // button fails here and ends only this helper; the test itself goes on.
    void tap(const std::string& name) {
        GameObject* button = engine->findByName(name);
        ASSERT_NE(button, nullptr) << name;
        Vec3 at = button->position();
        input->frame([at](InputFeed& in) { in.pointerDown(at); });
        input->frame([at](InputFeed& in) { in.pointerUp(at); });
    }
    // The key goes down in one frame and up in the next, so pressing the same key again is a fresh
    // press and not a held one.
    void press(Key key) {
        input->frame([key](InputFeed& in) { in.keyDown(key); });
        input->frame([key](InputFeed& in) { in.keyUp(key); });
    }
    // The named object must exist and carry its Text on its first child.
    std::string label(const std::string& name) { return engine->findByName(name)->child(0)->getComponent<Text>()->text; }

    std::unique_ptr<Engine> engine;
    std::unique_ptr<FrameInput> input;
};

// A window's display whose player presses F11: it switches by itself and says so.
class F11Display : public NullDisplay {
public:
    // A switch made by the game changes the state without a report; only pressF11 reports, which
    // keeps the two directions apart.
    void setFullscreen(bool on) override { on_ = on; }
    bool fullscreen() const override { return on_; }
    void pressF11() {
        // Flipped before the report, so a listener that asks fullscreen() already gets the new
        // state.
        on_ = !on_;
        reportFullscreenToggled(on_);
    }

private:
    bool on_ = false;
};

// The process id keeps test programs running side by side apart. Tests in one process share the
// path, so only one TempFolder may live at a time.
struct TempFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("hexpop-options-" + std::to_string(::getpid()));
    TempFolder() {
        // Clears what an earlier run left under the same id, or its settings.db would be taken for
        // this player's.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
};
}  // namespace

TEST(OptionsScreen, EveryOptionIsKeptAcrossARestart) {
    TempFolder dir;
    {
        Game game(dir.path);
        game.engine->loadSceneNow("_StartMenu");
        game.input->frame();
        game.tap("OptionsButton");
        game.tap("OptionsSymbols");
        EXPECT_EQ(game.label("OptionsSymbols"), "Colour symbols: on");
        game.tap("OptionsVibrate");
        game.tap("OptionsMusic");
        game.tap("OptionsKeys");
        game.tap("KeyFire0");
        EXPECT_EQ(game.label("KeyFire0"), "press a key");
        game.press(Key::Q);
        EXPECT_EQ(game.label("KeyFire0"), "Q");
        // By keys alone: the first key shows the ring on the top key button (turn left),
        // three more go down to fire, Enter chooses it, and Enter bound there is taken as
        // the key, not as another press of the button.
        for (int i = 0; i < 4; ++i) game.press(Key::Down);
        game.press(Key::Enter);
        EXPECT_EQ(game.label("KeyFire0"), "press a key");
        game.press(Key::Enter);
        EXPECT_EQ(game.label("KeyFire0"), "ENTER");
        game.press(Key::Enter);
        EXPECT_EQ(game.label("KeyFire0"), "press a key");
        game.press(Key::Q);
        // Back leaves the keys page, then closes the screen; the start screen stays.
        game.press(Key::Escape);
        game.press(Key::Escape);
        EXPECT_FALSE(game.engine->application().quitRequested());
        EXPECT_EQ(game.engine->findByName("OptionsSwitches"), nullptr) << "closed";
    }
    Game again(dir.path);
    const Settings& settings = again.engine->settings();
    EXPECT_TRUE(ColorSymbols::Enabled(settings));
    EXPECT_EQ(settings.getInt(OptionKeys::Vibration, 1), 0);
    EXPECT_EQ(settings.getInt(OptionKeys::Music, 1), 0);
    EXPECT_EQ(KeyBindings::Load(settings).key(KeyBindings::Action::Fire, 0), Key::Q);
    again.engine->loadSceneNow("_StartMenu");
    again.input->frame();
    again.tap("OptionsButton");
    EXPECT_EQ(again.label("OptionsSymbols"), "Colour symbols: on");
    EXPECT_EQ(again.label("OptionsMusic"), "Music: off");
    // "Default keys" gives every action its keys back, Fire's Space as well.
    again.tap("OptionsKeys");
    again.tap("KeysDefault");
    EXPECT_EQ(again.label("KeyFire0"), "SPACE");
    for (const KeyBindings::Row& row : KeyBindings::Defaults())
        for (int slot = 0; slot < KeyBindings::Slots; ++slot)
            EXPECT_EQ(KeyBindings::Load(settings).key(row.action, slot), row.keys[static_cast<std::size_t>(slot)]) << row.id;
}

// F11 and the options switch are one choice: the switch shows what F11 did, and the next
// start finds what either chose.
TEST(OptionsScreen, TheFullscreenSwitchShowsAndKeepsWhatF11Chose) {
    TempFolder dir;
    {
        auto display = std::make_unique<F11Display>();
        // Taken before the display is moved: the move hands over ownership but not the object, so
        // the reference holds as long as the game lives.
        F11Display& window = *display;
        Game game(dir.path, std::move(display));
        FullscreenChoice::KeepDisplayToggles(*game.engine);
        game.engine->loadSceneNow("_StartMenu");
        game.input->frame();
        game.tap("OptionsButton");
        window.pressF11();
        game.input->frame();
        EXPECT_EQ(game.label("OptionsFullscreen"), "Fullscreen: on");
        window.pressF11();
        game.input->frame();
        EXPECT_EQ(game.label("OptionsFullscreen"), "Fullscreen: off");
        game.tap("OptionsFullscreen");
        EXPECT_TRUE(window.fullscreen()) << "the switch switches the display";
        game.tap("OptionsFullscreen");
        // The first tap switched on, the second off, so this F11 ends on. No frame runs after it,
        // so keeping the choice cannot wait for one.
        window.pressF11();
    }
    Game again(dir.path);
    // This game has no F11Display, so the answer comes from the stored settings and not from a
    // window's state.
    EXPECT_TRUE(FullscreenChoice::Stored(again.engine->settings())) << "F11's last switch is kept";
}

TEST(OptionsScreen, FromThePauseScreenANewKeyPlaysAtOnce) {
    TempFolder dir;
    Game game(dir.path);
    game.engine->settings().setInt(OptionKeys::GuideDone, 1);
    game.engine->loadSceneNow("Level1");
    game.input->frame();
    game.tap("PauseButton");
    game.tap("OptionsButton");
    game.tap("OptionsKeys");
    game.tap("KeyPause1");
    game.press(Key::K);
    EXPECT_EQ(game.engine->findObjectOfType<InputController>()->bindings().key(KeyBindings::Action::Pause, 1), Key::K);
    // The pause key waits while the screen is open; back closes it over the pause screen.
    game.press(Key::K);
    EXPECT_EQ(game.engine->time().timeScale(), 0.0f);
    game.press(Key::Escape);
    game.press(Key::Escape);
    GameObject* pause = game.engine->findByName("PauseScreen");
    ASSERT_TRUE(pause && pause->activeInHierarchy());
    game.press(Key::K);
    EXPECT_FALSE(pause->activeInHierarchy());
    EXPECT_EQ(game.engine->time().timeScale(), 1.0f);
}

TEST(FirstRunGuide, ThreeStepsOpenTheFirstLevelOnceAndComeBackFromTheOptions) {
    TempFolder dir;
    Game game(dir.path);
    game.engine->loadSceneNow("Level1");
    game.input->frame();
    FirstRunGuide* guide = game.engine->findObjectOfType<FirstRunGuide>();
    ASSERT_NE(guide, nullptr);
    auto shownStep = [&]() {
        for (std::size_t i = 0; i < guide->steps.size(); ++i)
            if (guide->steps[i]->activeSelf()) return static_cast<int>(i) + 1;
        return 0;
    };
    EXPECT_EQ(shownStep(), 1);
    // While a step shows the level waits: no push-down, and a tap moves the guide on
    // without firing.
    GameObject& pivot = *game.engine->findByName("PivotGrid");
    const Vec3 board = pivot.localPosition();
    for (int i = 0; i < 60 * 20; ++i) game.input->frame();
    EXPECT_EQ(pivot.localPosition(), board) << "twenty seconds of reading push nothing down";
    Ball* loaded = game.engine->findObjectOfType<Gun>()->CurrentBullet();
    game.input->frame([](InputFeed& in) { in.pointerDown({225, 500, 0}); });
    for (int i = 0; i < 6; ++i) game.input->frame();
    game.input->frame([](InputFeed& in) { in.pointerUp({225, 500, 0}); });
    for (int i = 0; i < 12; ++i) game.input->frame();
    EXPECT_EQ(shownStep(), 2);
    EXPECT_EQ(game.engine->findObjectOfType<Gun>()->CurrentBullet(), loaded) << "the tap only moved the guide on";
    game.press(Key::Right);
    EXPECT_EQ(shownStep(), 3);
    game.press(Key::Space);
    EXPECT_EQ(shownStep(), 0);
    EXPECT_EQ(game.engine->settings().getInt(OptionKeys::GuideDone), 1);
    EXPECT_EQ(game.engine->time().timeScale(), 1.0f) << "the level goes on once the guide is done";
    EXPECT_EQ(game.engine->findObjectOfType<Gun>()->CurrentBullet(), loaded) << "the last press fired nothing either";

    game.engine->loadSceneNow("Level1");
    game.input->frame();
    guide = game.engine->findObjectOfType<FirstRunGuide>();
    EXPECT_EQ(shownStep(), 0) << "seen once, never again by itself";
    game.tap("PauseButton");
    game.tap("OptionsButton");
    EXPECT_EQ(game.label("OptionsGuide"), "First-run guide: off");
    game.tap("OptionsGuide");
    EXPECT_EQ(shownStep(), 1);
    EXPECT_EQ(game.engine->time().timeScale(), 0.0f);
    // The presses that close the options and resume are the panels', not the guide's.
    game.tap("OptionsClose");
    game.tap("ResumeButton");
    EXPECT_EQ(shownStep(), 1) << "back in play, the guide still shows its first step";
    EXPECT_EQ(game.engine->time().timeScale(), 0.0f) << "resumed into the guide, the level still waits";
    game.press(Key::Space);
    EXPECT_EQ(shownStep(), 2);
}

// The system asks for French; the language row overrides it at once, on the screen behind
// the options too, and the choice is the next start's.
TEST(OptionsScreen, TheLanguageRowOverridesTheSystemsAtOnceAndIsKept) {
    struct Environment {
        std::string lang = std::getenv("LANG") ? std::getenv("LANG") : "";
        Environment() {
            ::unsetenv("LC_ALL");
            ::unsetenv("LC_MESSAGES");
            ::setenv("LANG", "fr_FR.UTF-8", 1);
        }
        ~Environment() {
            ::setenv("LANG", lang.c_str(), 1);
            Translation::Use("");
        }
    } environment;
    Translation::Open("hexpop", Translation::Locate(std::filesystem::path(HEXPOP_BINARY).parent_path()));
    TempFolder dir;
    {
        Game game(dir.path);
        GameLanguages::Apply(game.engine->settings());
        EXPECT_EQ(Translation::InUse(), "fr");
        game.engine->loadSceneNow("_StartMenu");
        game.input->frame();
        EXPECT_EQ(game.label("PlayButton"), "Jouer");
        game.tap("OptionsButton");
        EXPECT_EQ(game.label("OptionsLanguage"), "Langue\u00a0: auto (Français)");
        game.tap("OptionsLanguage");
        EXPECT_EQ(game.label("OptionsLanguage"), "Language: English");
        EXPECT_EQ(game.label("PlayButton"), "Play") << "the screen behind the options follows at once";
        EXPECT_EQ(game.label("OptionsClose"), "Close");
        game.tap("OptionsLanguage");
        EXPECT_EQ(game.label("OptionsLanguage"), "Sprache: Deutsch");
        EXPECT_EQ(game.label("OptionsClose"), "Schließen");
        game.engine->settings().commit(true);
    }
    Translation::Use("");
    Game again(dir.path);
    GameLanguages::Apply(again.engine->settings());
    EXPECT_EQ(Translation::InUse(), "de");
    // Every choice comes round again, and after the last the system's.
    for (std::size_t i = 2; i < GameLanguages::All().size(); ++i) GameLanguages::ChooseNext(again.engine->settings());
    EXPECT_EQ(Translation::InUse(), "uk");
    GameLanguages::ChooseNext(again.engine->settings());
    EXPECT_EQ(GameLanguages::Chosen(again.engine->settings()), nullptr);
    EXPECT_EQ(Translation::InUse(), "fr");
}

// A touch screen with nothing beside it gets no Quit, no keys page and "Tap" in the guide;
// a key pressed shows there is a keyboard after all, for the screens made from then on.
TEST(TouchOnlyScreens, LeaveOutWhatNeedsAKeyboardUntilAKeyIsPressed) {
    TempFolder dir;
    Game game(dir.path);
    const struct {
        bool touchOnly;
        bool keyboardThings;
        const char* hint;
    } Cases[] = {{false, true, "Tap or press a key (1/3)"}, {true, false, "Tap to go on (1/3)"}};
    for (const auto& c : Cases) {
        game.engine->application().setTouchOnly(c.touchOnly);
        game.engine->loadSceneNow("_StartMenu");
        game.input->frame();
        EXPECT_EQ(game.engine->findByName("QuitButton") != nullptr, c.keyboardThings);
        game.tap("OptionsButton");
        EXPECT_EQ(game.engine->findByName("OptionsKeys") != nullptr, c.keyboardThings);
        game.engine->loadSceneNow("Level1");
        game.input->frame();
        GameObject* hint = game.engine->findByName("GuideHint");
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->getComponent<Text>()->text, c.hint);
    }
    game.engine->application().noteKeyPressed();
    game.engine->loadSceneNow("_StartMenu");
    game.input->frame();
    EXPECT_NE(game.engine->findByName("QuitButton"), nullptr) << "a key was pressed: there is a keyboard";
}
