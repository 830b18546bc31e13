/*
 * Drives a headless Engine through scene switches, transform parenting and the commit of settings
 * writes. A scene load is only a request until the end of the next frame, so the scene tests ask
 * for one, step the engine by hand with EngineDriver::runFrame and then look at which objects, log
 * lines or settings batches exist. The transform tests need no frames, since positions are worked
 * out when read. BatchLog stands behind the Settings store so that a test can see which frame each
 * write went out with.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/EngineTestSupport.h"
#include "platform/base/Log.h"
#include "platform/engine/EngineDriver.h"
#include "support/LogCapture.h"

TEST(EngineScenes, LoadHappensAtTheEndOfTheFrameAndKeepsSurvivors) {
    Engine e(EngineOptions::Headless());
    e.addScene("First", [](Engine& en) { en.createObject("first-only"); });
    e.addScene("Second", [](Engine& en) { en.createObject("second-only"); });
    // Builds the scene at once, so its object is there before any frame has run.
    e.loadSceneNow("First");
    auto& keeper = e.createObject("keeper");
    e.createObject("keeper-child", &keeper);
    // Only the parent is marked; the child has no mark of its own and survives because it hangs
    // under the keeper.
    e.dontDestroyOnLoad(keeper);
    e.loadScene("Second");
    EXPECT_NE(e.findByName("first-only"), nullptr) << "the switch waits for the end of the frame";
    EngineDriver::runFrame(e, HeadlessFrame);
    EXPECT_EQ(e.findByName("first-only"), nullptr);
    EXPECT_NE(e.findByName("second-only"), nullptr);
    EXPECT_NE(e.findByName("keeper"), nullptr);
    EXPECT_NE(e.findByName("keeper-child"), nullptr);
    EXPECT_EQ(e.activeSceneIndex(), 1);
    EXPECT_EQ(e.activeSceneName(), "Second");
    // Scenes also load by position in the order they were added, so 0 is "First".
    e.loadScene(0);
    EngineDriver::runFrame(e, HeadlessFrame);
    EXPECT_EQ(e.activeSceneName(), "First");
}

TEST(EngineScenes, AnUnknownNameOrPositionLogsOneLineAndStays) {
    Engine e(EngineOptions::Headless());
    e.addScene("Only", [](Engine& en) { en.createObject("only"); });
    e.loadSceneNow("Only");
    Log::SetEchoToStderr(false);
    LogCapture log;
    e.loadScene("Nowhere");
    // Only position 0 exists here, so 7 is out of range and must be refused like the unknown name.
    e.loadScene(7);
    EngineDriver::runFrame(e, HeadlessFrame);
    log.stop();
    const std::vector<std::string>& lines = log.lines;
    // An ASSERT, because the lines below index into the vector and must not run when it is
    // shorter.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("Nowhere"), std::string::npos);
    EXPECT_NE(lines[1].find("7"), std::string::npos);
    EXPECT_EQ(e.activeSceneName(), "Only");
    EXPECT_NE(e.findByName("only"), nullptr);
}

TEST(EngineTransforms, ReparentingKeepsTheWorldPlacementOrTheLocalValues) {
    Engine e(EngineOptions::Headless());
    auto& root = e.createObject("root");
    root.setLocalPosition({100, 200});
    root.setLocalScale({0.5f, 0.5f, 1});
    auto& ball = e.createObject("ball");
    ball.setLocalPosition({150, 150});
    // True keeps the world place, so the local values are solved from the root: x is (150 - 100) /
    // 0.5 = 100 and y is (150 - 200) / 0.5 = -100. The local scale has to double to keep the world
    // scale at 1.
    ball.setParent(&root, true);
    EXPECT_FLOAT_EQ(ball.position().x, 150);
    EXPECT_FLOAT_EQ(ball.position().y, 150);
    EXPECT_FLOAT_EQ(ball.localPosition().x, 100);
    EXPECT_FLOAT_EQ(ball.localPosition().y, -100);
    EXPECT_FLOAT_EQ(ball.lossyScale().x, 1.0f);
    auto& other = e.createObject("other");
    other.setLocalPosition({10, 10});
    // False keeps the local values and lets the world place change: 100 + 0.5 * 10 = 105 and 200 +
    // 0.5 * 10 = 205.
    other.setParent(&root, false);
    EXPECT_FLOAT_EQ(other.position().x, 105);
    EXPECT_FLOAT_EQ(other.position().y, 205);

    auto& gun = e.createObject("gun");
    // The direction given need not have unit length; up() reads back normalised, 1 / sqrt(2) on
    // each axis.
    gun.setUp({1, 1, 0});
    EXPECT_NEAR(gun.up().x, 0.7071f, 1e-4);
    EXPECT_NEAR(gun.up().y, 0.7071f, 1e-4);
}

TEST(EngineTransforms, ChildrenFollowEveryChangeOfAnAncestorAfterTheirWorldPlaceWasRead) {
    Engine e(EngineOptions::Headless());
    auto& root = e.createObject("root");
    auto& mid = e.createObject("mid", &root);
    auto& leaf = e.createObject("leaf", &mid);
    leaf.setLocalPosition({10, 0});
    EXPECT_FLOAT_EQ(leaf.position().x, 10);  // read once, so a stale copy could linger
    struct Change {
        const char* what;
        std::function<void()> apply;
        Vec3 position;
        float rotation;
        float scaleX;
    };
    const float quarter = 1.5707964f;
    // The changes pile up, so each row expects the result of all rows so far and their order
    // matters. The leaf's local (10, 0) lands at (110, 50), the quarter turn swings it to (100, 50
    // + 10), and the doubled root scale makes that (100, 50 + 20). Leaving without keeping the
    // world place brings back the bare local values.
    std::vector<Change> changes{
        {"root moves", [&] { root.setLocalPosition({100, 50}); }, {110, 50}, 0.0f, 1.0f},
        {"mid turns", [&] { mid.setLocalRotation(quarter); }, {100, 60}, quarter, 1.0f},
        {"root scales", [&] { root.setLocalScale({2, 2, 1}); }, {100, 70}, quarter, 2.0f},
        {"leaf leaves", [&] { leaf.setParent(nullptr, false); }, {10, 0}, 0.0f, 1.0f},
    };
    for (const Change& c : changes) {
        c.apply();
        EXPECT_NEAR(leaf.position().x, c.position.x, 1e-3) << c.what;
        EXPECT_NEAR(leaf.position().y, c.position.y, 1e-3) << c.what;
        EXPECT_NEAR(leaf.rotation(), c.rotation, 1e-6) << c.what;
        EXPECT_FLOAT_EQ(leaf.lossyScale().x, c.scaleX) << c.what;
    }
}

namespace {
// Keeps the batches the store hands over, in order.
struct BatchLog : SettingsStorage {
    std::vector<Values>* batches;
    explicit BatchLog(std::vector<Values>& into) : batches(&into) {}
    // Copies the batch and reports success.
    Failure commit(const Values& changes, bool) override {
        batches->push_back(changes);
        return Failure::None;
    }
    std::string name() const override { return "batch log"; }
};
}  // namespace

// A scene's build and its first frame are the longest of a run: their settings writes go
// with the frame after, in one batch, and no more than two frames in a row hold theirs.
TEST(EngineScenes, AScenesBuildAndFirstFrameLeaveTheirWritesToTheFrameAfter) {
    // Declared before the engine and so destroyed after it: BatchLog writes through a pointer to
    // this vector for as long as the store lives.
    std::vector<SettingsStorage::Values> batches;
    EngineDevices devices;
    devices.settings = std::make_unique<Settings>(std::make_unique<BatchLog>(batches), SettingsStorage::Values{});
    Engine e(EngineOptions::Headless(), std::move(devices));
    int builds = 0;
    e.addScene("Level", [&](Engine& en) { en.settings().setInt("Built", ++builds); });
    e.settings().setInt("BeforeTheBuild", 1);
    e.loadScene("Level");
    EngineDriver::runFrame(e, HeadlessFrame);
    e.settings().setInt("FirstFrame", 1);
    EngineDriver::runFrame(e, HeadlessFrame);
    EXPECT_TRUE(batches.empty()) << "nothing committed in the build frame or the scene's first";
    EngineDriver::runFrame(e, HeadlessFrame);
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0], (SettingsStorage::Values{{"BeforeTheBuild", 1}, {"Built", 1}, {"FirstFrame", 1}}));

    // A scene built in every frame: every third frame commits, the two before with it.
    batches.clear();
    // Nine frames make three batches. Each build overwrites the same key, so a batch holds one
    // entry, and the last one holds 10: the build before the loop plus nine in it.
    for (int frame = 0; frame < 9; ++frame) {
        e.loadScene("Level");
        EngineDriver::runFrame(e, HeadlessFrame);
    }
    ASSERT_EQ(batches.size(), 3u);
    for (const SettingsStorage::Values& batch : batches) EXPECT_EQ(batch.size(), 1u) << "the last build's value";
    EXPECT_EQ(batches.back().at("Built"), builds);
}
