/*
 * Drives the main menu in a headless engine and checks its quit key, its links and its way to the
 * level select, then checks how the link addresses are read from configuration. The fixture loads
 * the menu scene once per test with addresses of its own, and the engine's application object
 * records the quit request and the last opened address.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "support/EngineTestSupport.h"
#include "platform/json/ConfigSection.h"
#include "menus/LinksConfig.h"
#include "menus/MainMenu.h"
#include "content/GameContent.h"
#include "platform/engine/EngineDriver.h"

namespace {
class MenuScreen : public ::testing::Test {
protected:
    MenuScreen() {
        // With the browser disabled, a link leaves its address in lastOpenedUrl() for the tests to
        // read.
        engine.application().setBrowserEnabled(false);
        // PlayGame() needs a scene of this name to go to; an empty one is enough.
        engine.addScene("_LevelMenu", [](Engine&) {});
        engine.addScene("Main Menu", [this](Engine& e) {
            menu = &e.createObject("MainMenu").addComponent<MainMenu>();
            menu->links.website = "https://studio.test/";
            menu->links.facebook = "https://social.test/studio";
            menu->links.instagram = "https://photos.test/studio";
        });
        engine.loadSceneNow("Main Menu");
    }

    Engine engine{EngineOptions::Headless(), HeadlessContentDevices()};
    MainMenu* menu = nullptr;
};

TEST_F(MenuScreen, QuitsWhileTheBackKeyIsHeld) {
    // Idle frames first, to rule out a menu that asks to quit without the key.
    RunFrames(engine, 5);
    EXPECT_FALSE(engine.application().quitRequested());

    // Down since before this frame: held, though it did not go down now.
    EngineDriver::input(engine).keyDown(Key::Escape);
    EngineDriver::runFrame(engine, HeadlessFrame);
    EXPECT_FALSE(engine.input().keyWentDown(Key::Escape));
    EXPECT_TRUE(engine.application().quitRequested());
}

TEST_F(MenuScreen, LinksOpenTheirAddressesAndPlayGoesToTheLevelSelect) {
    menu->OpenLink();
    EXPECT_EQ(engine.application().lastOpenedUrl(), "https://studio.test/");
    menu->fbLink();
    EXPECT_EQ(engine.application().lastOpenedUrl(), "https://social.test/studio");
    menu->instaLink();
    EXPECT_EQ(engine.application().lastOpenedUrl(), "https://photos.test/studio");
    menu->PlayGame();
    // The scene change gets one frame to happen before the active scene is read.
    EngineDriver::runFrame(engine, HeadlessFrame);
    EXPECT_EQ(engine.activeSceneName(), "_LevelMenu");
}
}  // namespace

namespace {
TEST(MenuLinksConfig, TakesWebAddressesAndRefusesAnythingElseByKey) {
    LinksConfig links;
    ConfigSection good(nlohmann::json{{"website", "HTTPS://studio.test"}, {"instagram", "http://photos.test/x"}},
                       "links");
    // The scheme is accepted in capitals and the address kept as written; a key left out of the
    // section, here facebook, keeps its default.
    links.read(good);
    EXPECT_EQ(links.website, "HTTPS://studio.test");
    EXPECT_EQ(links.instagram, "http://photos.test/x");
    EXPECT_EQ(links.facebook, LinksConfig{}.facebook);

    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://", ""}) {
        LinksConfig fresh;
        ConfigSection section(nlohmann::json{{"facebook", bad}}, "links");
        try {
            fresh.read(section);
            ADD_FAILURE() << bad << " was taken";
        } catch (const ConfigError& e) {
            // rfind with position 0 matches only at the start, so the message must begin with the
            // section and key at fault.
            EXPECT_EQ(std::string(e.what()).rfind("links.facebook:", 0), 0u) << e.what();
        }
    }
}
}  // namespace
