/*
 * Checks that effect bursts asked for in one go are made a limited number per frame, in the order
 * asked, until none is left. It counts the live flash objects after each frame.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "common/BoardEffects.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineDriver.h"

// A big group's bursts are spread over the frames after its pop, in order, none lost.
TEST(BoardEffectsBursts, AtMostEightAFrameAndEveryOneMadeInTheEnd) {
    Engine engine{EngineOptions::Headless()};
    BoardEffects& effects = engine.createObject("Effects").addComponent<BoardEffects>();
    EngineDriver::runFrame(engine, 1.0 / 60.0);
    // A negative x counts all flashes. The exact float comparison works because the positions are
    // small whole numbers.
    auto flashesAt = [&](float x) {
        int count = 0;
        for (const GameObject* o : engine.allObjects())
            if (o->name() == "PopFlash" && !o->destroyRequested() && (x < 0.0f || o->position().x == x)) ++count;
        return count;
    };
    // Two full frames' worth plus three: at eight a frame the running totals are 8, 16 and 19.
    constexpr int Group = 2 * BoardEffects::BurstsPerFrame + 3;
    for (int i = 0; i < Group; ++i) effects.Burst(Vec3{static_cast<float>(i), 0.0f, 0.0f}, Color::White());
    EXPECT_EQ(flashesAt(-1.0f), BoardEffects::BurstsPerFrame) << "the pop's own frame";
    EXPECT_EQ(flashesAt(BoardEffects::BurstsPerFrame - 1), 1) << "the first ones, in order";
    EngineDriver::runFrame(engine, 1.0 / 60.0);
    EXPECT_EQ(flashesAt(-1.0f), 2 * BoardEffects::BurstsPerFrame);
    EngineDriver::runFrame(engine, 1.0 / 60.0);
    EXPECT_EQ(flashesAt(-1.0f), Group);
    EXPECT_EQ(flashesAt(Group - 1), 1) << "the last one of the group too";
}
