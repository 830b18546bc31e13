#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/EngineTestSupport.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EngineDriver.h"

// The engine keeps its call lists and tag index up to date as objects, components and
// tags change; these checks pin the scene order a frame must keep while that happens.
namespace {
std::vector<std::string> calls;

class Step : public Behaviour {
public:
    std::string label;
    std::function<void()> once;
    void onFrame() override {
        calls.push_back(label);
        if (once) std::exchange(once, nullptr)();
    }
};

Step& addStep(GameObject& o, std::string label) {
    auto& s = o.addComponent<Step>();
    s.label = std::move(label);
    return s;
}

class EngineCallOrder : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    Engine e{EngineOptions::Headless()};
};
}  // namespace

TEST_F(EngineCallOrder, ComponentsAddedLaterAreCalledInSceneOrderNotAtTheEnd) {
    auto& a = e.createObject("a");
    auto& b = e.createObject("b");
    addStep(a, "a1");
    addStep(b, "b1");
    EngineDriver::runFrame(e, HeadlessFrame);
    addStep(a, "a2");  // an earlier object gains a behaviour after later objects have theirs
    calls.clear();
    EngineDriver::runFrame(e, HeadlessFrame);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2", "b1"}));
}

TEST_F(EngineCallOrder, AWalkCallsWhatIsAddedBehindItButNotBeforeItNorOnNewObjects) {
    auto& a = e.createObject("a");
    auto& b = e.createObject("b");
    auto& c = e.createObject("c");
    addStep(a, "a");
    addStep(b, "b").once = [&] {
        addStep(a, "a-late");  // before the walk's place: next frame
        addStep(b, "b-late");  // on the object being called: this frame
        addStep(c, "c-late");  // on a later object: this frame
        addStep(e.createObject("new"), "new");  // a new object: once started, next frame
    };
    addStep(c, "c");
    EngineDriver::runFrame(e, HeadlessFrame);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "b-late", "c", "c-late"}));
    calls.clear();
    EngineDriver::runFrame(e, HeadlessFrame);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a-late", "b", "b-late", "c", "c-late", "new"}));
}

TEST_F(EngineCallOrder, AnObjectDestroyedOrSwitchedOffDuringTheWalkIsNotCalledAfterIt) {
    auto& a = e.createObject("a");
    auto& b = e.createObject("b");
    auto& c = e.createObject("c");
    addStep(a, "a").once = [&] {
        e.destroy(b);
        c.setActive(false);
    };
    addStep(b, "b");
    addStep(c, "c");
    EngineDriver::runFrame(e, HeadlessFrame);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    c.setActive(true);
    calls.clear();
    EngineDriver::runFrame(e, HeadlessFrame);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
}

TEST_F(EngineCallOrder, TagLookupsFollowRetaggingDestroyAndActiveFlagsInSceneOrder) {
    auto& one = e.createObject("one");
    auto& two = e.createObject("two");
    auto& three = e.createObject("three");
    three.setTag("Ball");
    one.setTag("Ball");  // tagged later, still first in scene order
    EXPECT_EQ(e.findAllWithTag("Ball"), (std::vector<GameObject*>{&one, &three}));
    EXPECT_EQ(e.findWithTag("Ball"), &one);
    two.setTag("Ball");
    one.setTag("Falling");
    EXPECT_EQ(e.findAllWithTag("Ball"), (std::vector<GameObject*>{&two, &three}));
    EXPECT_EQ(e.findAllWithTag("Falling"), (std::vector<GameObject*>{&one}));
    EXPECT_EQ(e.countWithTag("Ball", [&](const GameObject& o) { return &o != &three; }), 1);
    three.setActive(false);
    e.destroy(two);
    EXPECT_FALSE(e.anyWithTag("Ball"));
    EngineDriver::runFrame(e, HeadlessFrame);
    three.setActive(true);
    EXPECT_EQ(e.findAllWithTag("Ball"), (std::vector<GameObject*>{&three}));
    EXPECT_EQ(e.findAllWithTag("Nothing"), (std::vector<GameObject*>{}));
}

// Names are looked up through an index kept like the tags': the first live object of a name
// in scene order, whenever it took the name, and nothing once the last one is gone.
TEST_F(EngineCallOrder, NameLookupsFollowRenamingDestroyAndActiveFlagsInSceneOrder) {
    auto& one = e.createObject("one");
    auto& two = e.createObject("Screen");
    auto& three = e.createObject("three");
    three.setName("Screen");
    one.setName("Screen");  // renamed last, still first in scene order
    EXPECT_EQ(e.findByName("Screen"), &one);
    EXPECT_EQ(e.findByName("one"), nullptr);
    one.setActive(false);
    EXPECT_EQ(e.findByName("Screen"), &two);
    two.setName("two");
    EXPECT_EQ(e.findByName("Screen"), &three);
    EXPECT_EQ(e.findByName("two"), &two);
    e.destroy(three);
    EXPECT_EQ(e.findByName("Screen"), nullptr) << "a doomed object is not found";
    EngineDriver::runFrame(e, HeadlessFrame);
    one.setActive(true);
    EXPECT_EQ(e.findByName("Screen"), &one);
    e.destroy(one);
    EngineDriver::runFrame(e, HeadlessFrame);
    auto& later = e.createObject("Screen");
    EXPECT_EQ(e.findByName("Screen"), &later) << "a name all of whose objects went is taken anew";
    // Only names asked for are kept: a name first asked for after its objects came, went
    // and were renamed finds what scene order says.
    auto& first = e.createObject("unasked");
    auto& second = e.createObject("other");
    auto& gone = e.createObject("unasked");
    second.setName("unasked");
    e.destroy(gone);
    EXPECT_EQ(e.findByName("unasked"), &first);
    first.setName("first");
    EXPECT_EQ(e.findByName("unasked"), &second);
}
