#include <gtest/gtest.h>

#include "platform/engine/Collider.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Physics.h"
#include "platform/engine/RigidBody.h"
#include "platform/engine/EngineDriver.h"

// Frames and fixed steps do not line up (60 against 50 a second): a moving body is drawn
// between its places before and after the last step, so it moves evenly on screen.
TEST(PhysicsDrawing, AMovingBodyIsDrawnBetweenItsLastTwoStepsUnlessTheGameMovedIt) {
    Engine engine{EngineOptions::Headless()};
    engine.physics().setGravity({0.0f, 0.0f});
    GameObject& shot = engine.createObject("shot");
    shot.setPosition({100, 100});
    shot.addComponent<Collider>().setCircle(10);
    auto& body = shot.addComponent<RigidBody>();
    body.setVelocity({1000, 0});
    EngineDriver::stepPhysics(engine.physics(), 0.02f);
    EngineDriver::stepPhysics(engine.physics(), 0.02f);
    float before = 120.0f, after = 140.0f;
    EXPECT_NEAR(shot.position().x, after, 0.01f);
    EXPECT_NEAR(body.drawPosition(0.0f).x, before, 0.01f);
    EXPECT_NEAR(body.drawPosition(0.5f).x, 130.0f, 0.01f);
    EXPECT_NEAR(body.drawPosition(1.0f).x, after, 0.01f);

    shot.setPosition({300, 300});  // put in a holder by the game: drawn where it is now
    EXPECT_EQ(body.drawPosition(0.5f), shot.position());
    body.setType(BodyType::Static);
    EngineDriver::stepPhysics(engine.physics(), 0.02f);
    EXPECT_EQ(body.drawPosition(0.5f), shot.position());
}
