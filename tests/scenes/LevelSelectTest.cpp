/*
 * Drives the level menu in a headless engine and checks how the stored lock opens levels, what a
 * reset writes, and how the row of five pages answers a finger. The tests store a lock, load the
 * menu scene, then either call LevelSelect directly or feed pointer and key events frame by frame.
 * Results are read back from the row's position, the page dots, the settings and the name of the
 * active scene.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "support/EngineTestSupport.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "scenes/LevelMenuScene.h"
#include "support/MenuTestSupport.h"
#include "menus/LevelSelect.h"
#include "support/GameDevices.h"
#include "platform/engine/EngineDriver.h"

namespace {
// Registers the real level menu beside empty scenes for the places it can lead to. Those need no
// content, since the tests ask only which scene became active.
class LevelSelectScreen : public ::testing::Test {
protected:
    LevelSelectScreen() {
        for (const char* name : {"_StartMenu", "Main Menu", "Level1"}) engine.addScene(name, [](Engine&) {});
        engine.addScene("_LevelMenu", [](Engine& e) { BuildLevelMenuScene(e); });
    }

    // Stores the lock before loading, because the menu takes it from the settings as it is built;
    // without a value the key is left as it stands. Each call loads the scene again, so use the
    // reference it returns rather than one from an earlier call.
    LevelSelect& open(std::optional<int> storedLock) {
        if (storedLock) engine.settings().setInt("LevelLock", *storedLock);
        engine.loadSceneNow("_LevelMenu");
        return *engine.findObjectOfType<LevelSelect>();
    }

    static const std::string& label(const LevelSelect& select, int index) {
        return select.LevelButton[static_cast<std::size_t>(index)]->gameObject().child(0)->getComponent<Text>()->text;
    }

    Engine engine{EngineOptions::Headless(), HeadlessGameDevices()};
};

// The lock and the number of open levels are kept apart because they part ways at the top: a
// stored 250 stays 250 as the lock but opens 100 levels. At the bottom, 0, negative and missing
// values all become 1.
struct LockCase {
    std::optional<int> stored;
    int lock;
    int open;
    const char* display;
    int page;  // the page shown first: the one holding the highest open level
};

TEST_F(LevelSelectScreen, OpensTheLevelsUpToTheStoredLockOnItsPage) {
    // The case without a stored value must come first: the settings last through the loop and no
    // later case removes the key. The page is (highest open level - 1) / 20 in whole numbers, so
    // 20 gives 0, 21 gives 1 and 57 gives 2.
    const LockCase cases[] = {
        {std::nullopt, 1, 1, "Level 1", 0},   {0, 1, 1, "Level 1", 0},
        {-5, 1, 1, "Level 1", 0},             {20, 20, 20, "Level 20", 0},
        {21, 21, 21, "Level 21", 1},          {37, 37, 37, "Level 37", 1},
        {57, 57, 57, "Level 57", 2},          {100, 100, 100, "All levels open", 4},
        {250, 250, 100, "All levels open", 4},
    };
    for (const LockCase& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "missing");
        LevelSelect& select = open(c.stored);
        EXPECT_EQ(select.LevelLock, c.lock);
        for (int i = 0; i < LevelSelect::LevelCount; ++i) {
            const Button& button = *select.LevelButton[static_cast<std::size_t>(i)];
            const bool expectOpen = i < c.open;
            ASSERT_EQ(button.interactable, expectOpen) << "button " << i;
            EXPECT_EQ(button.face(), expectOpen ? select.UnlockSprite : select.LockSprite) << "button " << i;
            EXPECT_EQ(label(select, i), std::to_string(i + 1)) << "button " << i << ", open or locked, shows its number";
        }
        EXPECT_EQ(select.LevelNumberDisplay->text, c.display);
        EXPECT_EQ(select.CurrentPage(), c.page);
        // Pages are 450 wide and the row moves left to show later ones, so level 57 on page 2 puts
        // it at -900.
        EXPECT_FLOAT_EQ(select.gameObject().position().x, -450.0f * static_cast<float>(c.page));
        for (std::size_t dot = 0; dot < select.pageDots.size(); ++dot)
            EXPECT_EQ(select.pageDots[dot]->color, static_cast<int>(dot) == c.page ? LevelSelect::DotLit : LevelSelect::DotDim)
                << "dot " << dot;
    }
}

TEST_F(LevelSelectScreen, ResetWritesTheUnlockKeysAndStartsLevelOne) {
    engine.settings().setInt("LevelCleared", 9);
    engine.settings().setInt("LevelClearedCount", 4);
    open(30).ResetLevel();
    // The reset asks for the new scene, and the change takes effect as the next frame runs.
    EngineDriver::runFrame(engine, HeadlessFrame);

    EXPECT_EQ(engine.activeSceneName(), "Level1");
    int written = 0;
    for (int level = 1; level <= 100; ++level) {
        const std::string key = "Level" + std::to_string(level) + "Unlock";
        // Levels 2 to 50 make 49 keys and 61 to 100 make 40, which is the 89 counted below; the
        // keys of level 1 and of 51 to 60 must stay absent.
        const bool expected = level >= 2 && (level <= 50 || level >= 61);
        EXPECT_EQ(engine.settings().hasKey(key), expected) << key;
        if (expected) {
            // The default of -1 tells a stored 0 from a missing key.
            EXPECT_EQ(engine.settings().getInt(key, -1), 0) << key;
        }
        written += expected;
    }
    EXPECT_EQ(written, 89);
    EXPECT_TRUE(engine.settings().hasKey("GameCompleted"));
    EXPECT_EQ(engine.settings().getInt("GameCompleted", -1), 0);
    // These two were stored before the reset and must come through it unchanged.
    EXPECT_EQ(engine.settings().getInt("LevelCleared"), 9);
    EXPECT_EQ(engine.settings().getInt("LevelClearedCount"), 4);
}

TEST_F(LevelSelectScreen, TheRowFollowsAMovingFingerOnly) {
    LevelSelect& select = open(5);
    GameObject& row = select.gameObject();
    FrameInput input(engine);

    input.frame([](InputFeed& in) { in.pointerDown({300, 400}); });
    input.frame();
    EXPECT_EQ(row.position().x, 0.0f) << "a touch that begins or rests moves nothing";

    // From x 300 to 288 is -12; the 5 units of vertical movement are ignored.
    input.frame([](InputFeed& in) { in.pointerMove({288, 405}); });
    EXPECT_FLOAT_EQ(row.position().x, -12.0f);
    EXPECT_FLOAT_EQ(row.position().y, 0.0f);

    // Speed multiplies the finger's step: 288 to 278 is -10, doubled to -20, and -12 - 20 = -32.
    select.speed = 2.0f;
    input.frame([](InputFeed& in) { in.pointerMove({278, 400}); });
    EXPECT_FLOAT_EQ(row.position().x, -32.0f);
}

// Five pages of 20: the row follows the finger within them and, let go, settles on the
// nearest page, whose dot is the one lit.
TEST_F(LevelSelectScreen, TheRowSettlesOnTheNearestPageAndStaysWithinThePages) {
    LevelSelect& select = open(1);
    GameObject& row = select.gameObject();
    FrameInput input(engine);
    auto slide = [&](float from, float to) {
        input.frame([from](InputFeed& in) { in.pointerDown({from, 400}); });
        input.frame([to](InputFeed& in) { in.pointerMove({to, 400}); });
        // Read before the release, since letting go starts the row towards a page; the 60 frames
        // afterwards give it time to arrive.
        const float held = row.position().x;
        input.frame([to](InputFeed& in) { in.pointerUp({to, 400}); });
        RunFrames(engine, 60);
        return held;
    };
    auto lit = [&] {
        int page = -1;
        for (std::size_t i = 0; i < select.pageDots.size(); ++i)
            if (select.pageDots[i]->color == LevelSelect::DotLit) page = static_cast<int>(i);
        return page;
    };
    ASSERT_EQ(select.pageDots.size(), 5u);
    EXPECT_EQ(lit(), 0);

    // The finger would take the row to +300, but it is held at the first page.
    EXPECT_FLOAT_EQ(slide(100, 400), 0.0f) << "nothing before the first page";
    EXPECT_FLOAT_EQ(row.position().x, 0.0f);
    // Half a page is 225, so a row let go at -300 goes on to -450.
    EXPECT_FLOAT_EQ(slide(400, 100), -300.0f) << "held, the row follows the finger";
    EXPECT_FLOAT_EQ(row.position().x, -450.0f) << "past half a page: the next page";
    EXPECT_EQ(lit(), 1);
    // From -450 the row is held at -550, nearer to -450 than to -900, so it returns.
    slide(300, 200);
    EXPECT_FLOAT_EQ(row.position().x, -450.0f) << "less than half a page: back";
    // Each slide of -430 turns one page, so three reach the last page from page 1 and the other
    // three push against the end.
    for (int i = 0; i < 6; ++i) slide(440, 10);
    EXPECT_FLOAT_EQ(row.position().x, -4 * 450.0f) << "nothing after the last page";
    EXPECT_EQ(lit(), 4);
}

TEST_F(LevelSelectScreen, TheRowStaysPutUnderTheOpenResetQuestion) {
    LevelSelect& select = open(1);
    select.Option();
    FrameInput input(engine);
    // The finger travels 250 to the left, more than half a page, so a row that still followed it
    // would settle on the second page.
    input.frame([](InputFeed& in) { in.pointerDown({400, 250}); });
    for (float x : {350.0f, 250.0f, 150.0f}) input.frame([x](InputFeed& in) { in.pointerMove({x, 250}); });
    EXPECT_FLOAT_EQ(select.gameObject().position().x, 0.0f);
    input.frame([](InputFeed& in) { in.pointerUp({150, 250}); });
    RunFrames(engine, 60);
    EXPECT_FLOAT_EQ(select.gameObject().position().x, 0.0f);
    EXPECT_EQ(select.CurrentPage(), 0);
}

TEST_F(LevelSelectScreen, LettingGoAfterASlideStartsNoLevelButATapDoes) {
    LevelSelect& select = open(1);
    const Vec3 first = select.LevelButton[0]->gameObject().position();
    FrameInput input(engine);

    // The row follows the finger, so the release falls on the same spot of the same button as the
    // press, 20 right of its centre. Only the slide in between keeps it from counting as a tap.
    input.frame([&](InputFeed& in) { in.pointerDown(first + Vec3{20, 0, 0}); });
    input.frame([&](InputFeed& in) { in.pointerMove(first); });
    input.frame([&](InputFeed& in) { in.pointerUp(first); });
    EXPECT_EQ(engine.activeSceneName(), "_LevelMenu");

    // The position is read again because the row has moved since the first reading.
    const Vec3 moved = select.LevelButton[0]->gameObject().position();
    input.frame([&](InputFeed& in) { in.pointerDown(moved); });
    input.frame([&](InputFeed& in) { in.pointerUp(moved); });
    EXPECT_EQ(engine.activeSceneName(), "Level1");
}

TEST_F(LevelSelectScreen, BackKeyAndButtonsGoWhereTheySay) {
    open(3);
    FrameInput input(engine);
    input.frame([](InputFeed& in) { in.keyDown(Key::Escape); });
    EXPECT_EQ(engine.activeSceneName(), "_StartMenu");

    // Escape has left the menu, so it is loaded afresh. Menu() leads to a different scene from the
    // back key.
    LevelSelect& select = open(3);
    select.Option();
    EXPECT_TRUE(select.OptionObj->activeSelf());
    select.Cancel();
    EXPECT_FALSE(select.OptionObj->activeSelf());
    select.Menu();
    EngineDriver::runFrame(engine, HeadlessFrame);
    EXPECT_EQ(engine.activeSceneName(), "Main Menu");
}
}  // namespace
