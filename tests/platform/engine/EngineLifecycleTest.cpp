/*
 * Pins the order in which the engine calls its behaviours, when destroyed objects disappear, and
 * what the finds return. Recorder components append a labelled entry to the shared calls list, and
 * the lifecycle tests compare that list after loading a scene, running frames or quitting. The
 * reference and finding tests check Ref values and lookups instead, with frames run in between
 * because destruction completes only at the end of one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineTestSupport.h"
#include "platform/engine/Behaviour.h"
#include "platform/base/Log.h"
#include "platform/engine/EngineDriver.h"

namespace {
// Shared by every Recorder in this file. The EngineLifecycle fixture empties it before each of its
// tests; the plain TEST cases may add to it but never read it.
std::vector<std::string> calls;

class Recorder : public Behaviour {
public:
    std::string label;
    void onCreate() override { calls.push_back(label + ".create"); }
    void onStart() override { calls.push_back(label + ".start"); }
    void onFixedStep() override { calls.push_back(label + ".fixed"); }
    void onFrame() override { calls.push_back(label + ".frame"); }
    void onQuit() override { calls.push_back(label + ".quit"); }
};

// The label is set only after addComponent returns, yet the tests expect it in the create entry,
// so onCreate must run later than addComponent itself.
Recorder& addRecorder(Engine& e, const std::string& label, GameObject* parent = nullptr) {
    auto& r = e.createObject(label, parent).addComponent<Recorder>();
    r.label = label;
    return r;
}

class EngineLifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        Log::SetEchoToStderr(false);
    }
};
}  // namespace

TEST_F(EngineLifecycle, SceneObjectsAreAllCreatedThenStartedBeforeTheFirstStep) {
    Engine e(EngineOptions::Headless());
    e.addScene("A", [](Engine& en) {
        addRecorder(en, "a");
        addRecorder(en, "b");
    });
    e.loadSceneNow("A");
    EXPECT_EQ(calls, (std::vector<std::string>{"a.create", "b.create", "a.start", "b.start"}));
    // Emptied between phases so that each expectation covers only the calls of its own phase.
    calls.clear();
    EngineDriver::runFrame(e, 0.02);  // exactly one fixed step, then the frame calls
    EXPECT_EQ(calls, (std::vector<std::string>{"a.fixed", "b.fixed", "a.frame", "b.frame"}));
    calls.clear();
    e.quit();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.quit", "b.quit"}));
}

TEST_F(EngineLifecycle, TemplateCopiesAreCreatedAtOnceAndStartedBeforeTheirFirstCall) {
    Engine e(EngineOptions::Headless());
    Template recipe{"copy", [](GameObject& o) { o.addComponent<Recorder>().label = "copy"; }};
    e.instantiate(recipe);
    // No frame has run yet: the create call belongs to instantiate, while start waits for the next
    // frame and comes before the fixed step.
    EXPECT_EQ(calls, (std::vector<std::string>{"copy.create"}));
    EngineDriver::runFrame(e, 0.02);
    EXPECT_EQ(calls, (std::vector<std::string>{"copy.create", "copy.start", "copy.fixed", "copy.frame"}));
}

TEST_F(EngineLifecycle, InactiveObjectsGetNoStepOrFrameCalls) {
    Engine e(EngineOptions::Headless());
    auto& parent = e.createObject("panel");
    addRecorder(e, "child", &parent);
    // Only the parent is switched off, so the child's silence shows that the flag reaches down the
    // hierarchy. Create and start still happen; the fixed step and frame calls do not.
    parent.setActive(false);
    EngineDriver::runFrame(e, 0.02);
    EXPECT_EQ(calls, (std::vector<std::string>{"child.create", "child.start"}));
}

TEST(EngineReferences, ReadEmptyOnceTheObjectIsDestroyedAtTheEndOfTheFrame) {
    Engine e(EngineOptions::Headless());
    auto& parent = e.createObject("parent");
    auto& child = e.createObject("child", &parent);
    Ref<GameObject> p = parent.ref(), c = child.ref();
    // Finds drop the object at once, but refs to it and its child stay filled until the frame
    // ends, so code holding a Ref can still reach a doomed object.
    e.destroy(parent);
    EXPECT_TRUE(p) << "destroy takes effect at the end of the step or frame";
    EXPECT_EQ(e.findByName("parent"), nullptr) << "a doomed object is no longer found";
    EngineDriver::runFrame(e, HeadlessFrame);
    EXPECT_FALSE(p);
    EXPECT_FALSE(c) << "children go with their parent";
}

TEST(EngineReferences, ARefToADerivedComponentServesAsARefToItsBaseAndEmptiesWithIt) {
    Engine e(EngineOptions::Headless());
    auto& object = e.createObject("holder");
    Recorder& first = object.addComponent<Recorder>();
    Recorder& second = object.addComponent<Recorder>();
    // The object holds two Recorders, so a ref made by looking up the type could point at the
    // wrong one.
    Ref<Behaviour> asBase = object.getRef(second);
    EXPECT_EQ(asBase.get(), &second) << "the component given, not the first of its type";
    EXPECT_FALSE(asBase == object.getRef(first));
    e.destroy(object);
    EngineDriver::runFrame(e, HeadlessFrame);
    EXPECT_EQ(asBase.get(), nullptr);
}

TEST(EngineReferences, DelayedDestroyAndCallsCountGameTimeAndDieWithTheirOwner) {
    Engine e(EngineOptions::Headless());
    auto& a = e.createObject("a");
    auto& b = e.createObject("b");
    int calledA = 0, calledB = 0;
    e.invoke(a, 0.5f, [&] { ++calledA; });
    e.invoke(b, 0.5f, [&] { ++calledB; });
    // Destroyed while its call is still pending, so the first frame removes the owner long before
    // the half second is up.
    e.destroy(b);
    Ref<GameObject> ra = a.ref();
    e.destroy(a, 1.0f);
    // The counts fit frames of 1/60 s: after 29 frames 0.483 s have passed and the call waits, and
    // the 30th reaches 0.5 s. The delayed destroy likewise holds at 59 frames and falls due at the
    // 60th, 1.0 s.
    RunFrames(e, 29);
    EXPECT_EQ(calledA, 0);
    RunFrames(e, 1);
    EXPECT_EQ(calledA, 1);
    EXPECT_EQ(calledB, 0) << "a call is dropped when its owner dies first";
    RunFrames(e, 29);
    EXPECT_TRUE(ra);
    RunFrames(e, 1);
    EXPECT_FALSE(ra);
}

TEST(EngineFinding, ByNameTagAndTypeInSceneOrderSkippingInactiveObjects) {
    Engine e(EngineOptions::Headless());
    auto& one = e.createObject("one");
    auto& two = e.createObject("two");
    auto& hidden = e.createObject("three");
    // The hidden object gets the tag too, so only its inactive flag can keep it out of the
    // results.
    for (GameObject* o : {&one, &two, &hidden}) o->setTag("Ball");
    hidden.setActive(false);
    two.addComponent<Recorder>();
    EXPECT_EQ(e.findByName("two"), &two);
    EXPECT_EQ(e.findByName("three"), nullptr);
    EXPECT_EQ(e.findAllWithTag("Ball"), (std::vector<GameObject*>{&one, &two}));
    EXPECT_EQ(e.findWithTag("Ball"), &one);
    EXPECT_EQ(e.findObjectOfType<Recorder>(), two.getComponent<Recorder>());
}

// The finds forget a destroyed object under the name and tag it last had, its children
// with it, and keep every other object filed under the same keys.
TEST(EngineFinding, ForgetDestroyedObjectsAndTheirChildrenUnderTheirLatestKeys) {
    Engine e(EngineOptions::Headless());
    auto& renamed = e.createObject("old");
    auto& parent = e.createObject("parent");
    auto& child = e.createObject("child");
    // Shares its name with the object that goes under parent, and comes after it in scene order,
    // so it is found by name only if the destroyed one was properly forgotten.
    auto& kept = e.createObject("child");
    child.setParent(&parent);
    renamed.setName("new");
    for (GameObject* o : {&renamed, &child, &kept}) o->setTag("Ball");
    // Its keys have moved from "old" and "Ball" to "new" and "Spark" by the time it is destroyed,
    // so removal under the original keys would leave stale entries behind.
    renamed.setTag("Spark");
    e.destroy(renamed);
    e.destroy(parent);
    // Lets the destroys complete, so the finds below run after the objects are gone and not merely
    // doomed.
    RunFrames(e, 1);
    EXPECT_EQ(e.findByName("new"), nullptr);
    EXPECT_EQ(e.findByName("parent"), nullptr);
    EXPECT_EQ(e.findByName("child"), &kept);
    EXPECT_EQ(e.findAllWithTag("Ball"), (std::vector<GameObject*>{&kept}));
    EXPECT_EQ(e.findWithTag("Spark"), nullptr);
    auto& again = e.createObject("new");
    again.setTag("Spark");
    EXPECT_EQ(e.findByName("new"), &again) << "a key emptied by a destroy takes new objects";
    EXPECT_EQ(e.findWithTag("Spark"), &again);
}
