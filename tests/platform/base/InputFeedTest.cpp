/*
 * Checks at compile time that InputFeed meets the three feeding concepts and Input meets none,
 * then drives one feed through three frames. Everything fed goes in through the feed and is read
 * back from the Input it was built on, while an event tap records the presses on the side.
 */
#include <gtest/gtest.h>

#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/InputFeed.h"

// What reads input cannot feed it: only a feed presses, lets go, starts frames and hides.
namespace {
// A requires-expression turns a call that does not compile into false instead of an error, which
// is what lets the asserts below demand that Input fails.
template <class T>
concept Presses = requires(T& t) { t.pointerDown(Vec3{}); t.keyDown(Key::Escape); };
template <class T>
concept StartsFrames = requires(T& t) { t.beginFrame(); };
template <class T>
concept Hides = requires(T& t) { t.swallowPointer(); t.setEventTap(nullptr); };
}  // namespace
static_assert(Presses<InputFeed> && !Presses<Input>);
static_assert(StartsFrames<InputFeed> && !StartsFrames<Input>);
static_assert(Hides<InputFeed> && !Hides<Input>);

TEST(InputFeeding, APressFedIsReadThisFrameHiddenWhenSwallowedAndOverNextFrame) {
    Input input;
    InputFeed feed(input);
    std::vector<InputEvent::Type> tapped;
    feed.setEventTap([&tapped](const InputEvent& event) { tapped.push_back(event.type); });

    feed.beginFrame();
    feed.pointerDown({100, 200, 0});
    feed.keyDown(Key::Escape);
    EXPECT_TRUE(input.pointerWentDown());
    EXPECT_TRUE(input.backWentDown());
    EXPECT_EQ(feed.input().pointerPosition(), (Vec3{100, 200, 0}));

    // Swallowing hides the hold as well as the press, for the rest of this frame.
    feed.swallowPointer();
    feed.swallowKeys();
    EXPECT_FALSE(input.pointerWentDown() || input.pointerHeld() || input.backHeld());

    feed.beginFrame();
    feed.pointerDown({10, 20, 0});
    feed.beginFrame();
    // No release was fed, so the new frame ends only the "went down" edge and the hold carries on.
    EXPECT_FALSE(input.pointerWentDown());
    EXPECT_TRUE(input.pointerHeld());
    // One entry per press fed: neither swallowing nor starting a frame reaches the tap.
    EXPECT_EQ(tapped, (std::vector<InputEvent::Type>{InputEvent::Type::Down, InputEvent::Type::KeyDown,
                                                     InputEvent::Type::Down}));
}
