/*
 * Checks two kinds of background scrolling by running a headless engine for a known number of
 * frames. The first slides a texture's uvRect over an image; the second moves layer objects
 * relative to the camera, and shifts a layer's anchor by one picture width when the camera runs
 * past it. Both follow game time, so a time scale of zero stops them, and both show their movement
 * in whole pixels.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Engine.h"
#include "support/EngineTestSupport.h"
#include "platform/engine/Image.h"
#include "menus/Parallax.h"
#include "menus/ParallaxBackground_0.h"
#include "content/GameContent.h"
#include "platform/engine/EngineDriver.h"

namespace {
TEST(ParallaxScroll, MovesTheTextureByFourHundredthsOfAWidthPerSecond) {
    Engine engine(EngineOptions::Headless(), HeadlessContentDevices());
    Parallax* parallax = nullptr;
    engine.addScene("Level", [&](Engine& e) {
        GameObject& o = e.createObject("Backdrop");
        o.addComponent<Image>().size = {450, 800};
        parallax = &o.addComponent<Parallax>();
    });
    engine.loadSceneNow("Level");
    // 600 frames are 10 s of game time, and 0.04 widths a second over 10 s is 0.4, or 180 of the
    // 450 pixels.
    RunFrames(engine, 600);
    EXPECT_NEAR(parallax->_slide, 0.4f, 1e-3f);
    const Image::Rect rect = parallax->_texture->uvRect;
    EXPECT_NEAR(rect.x, 0.4f, 1e-3f);
    EXPECT_EQ(rect.y, 0.0f);
    EXPECT_EQ(rect.w, 1.0f);
    EXPECT_EQ(rect.h, 1.0f);
    // Shown in whole pixels of its 450: a third of a pixel more moves nothing yet.
    RunFrames(engine, 1);
    EXPECT_GT(parallax->_slide, 0.4f);
    EXPECT_EQ(parallax->_texture->uvRect.x, rect.x);
    EXPECT_FLOAT_EQ(rect.x * 450.0f, std::round(rect.x * 450.0f));

    // The single frame above added only about 0.0007, inside the tolerance of 0.001; another 60
    // unpaused frames would add 0.04 and fail the check.
    engine.time().setTimeScale(0.0f);
    RunFrames(engine, 60);
    EXPECT_NEAR(parallax->_slide, 0.4f, 1e-3f) << "paused game time scrolls nothing";
}

class DriftingLayers : public ::testing::Test {
protected:
    static constexpr float Width = 450.0f;

    // Registers and loads a scene in which all layers share one speed, so a test may look at
    // whichever layer it likes.
    void build(bool cameraMove, float layerSpeed) {
        engine.addScene("Menu", [=, this](Engine& e) {
            e.camera().setLocalPosition({0, 0, 0});
            GameObject& holder = e.createObject("Background");
            drift = &holder.addComponent<ParallaxBackground_0>();
            drift->Camera_Move = cameraMove;
            for (int i = 0; i < ParallaxBackground_0::UsedLayers; ++i) {
                GameObject& layer = e.createObject("Layer_" + std::to_string(i));
                layer.addComponent<Image>().size = {Width, 800};
                drift->Layer_Objects[static_cast<std::size_t>(i)] = layer.ref();
                drift->Layer_Speed[static_cast<std::size_t>(i)] = layerSpeed;
            }
        });
        engine.loadSceneNow("Menu");
    }
    GameObject& layer(int i) { return *drift->Layer_Objects[static_cast<std::size_t>(i)]; }

    Engine engine{EngineOptions::Headless(), HeadlessContentDevices()};
    ParallaxBackground_0* drift = nullptr;
};

TEST_F(DriftingLayers, TheCameraDriftsAtItsSpeedInGameTime) {
    build(true, 0.5f);
    EXPECT_EQ(drift->Camera_MoveSpeed, 1.5f);
    // 120 frames are 2 s, which at 1.5 a second takes the camera to 3.0. A layer speed of 0.5
    // gives a share of 1.5, which is -1.5 from the camera; std::round takes halves away from zero,
    // so the expected gap is -2.
    RunFrames(engine, 120);
    EXPECT_NEAR(engine.camera().position().x, 3.0f, 1e-3f);
    // Its share of the camera, 1.5, put a whole number of pixels from the camera.
    EXPECT_NEAR(layer(2).position().x - engine.camera().position().x, std::round(1.5f - 3.0f), 1e-3f)
        << "a layer follows its share of the camera in whole pixels";

    engine.time().setTimeScale(0.0f);
    RunFrames(engine, 60);
    EXPECT_NEAR(engine.camera().position().x, 3.0f, 1e-3f);
}

TEST_F(DriftingLayers, AStillLayerMovesOnByOneWidthOnceTheCameraRunsPastIt) {
    build(false, 0.0f);
    EXPECT_FLOAT_EQ(drift->pictureWidth(), Width);
    struct Step {
        float cameraX;
        float anchorAfter;
        float placedAt;
    };
    // The shift shows one frame after the camera passes: the layer is placed first.
    const Step steps[] = {
        {Width - 1, 0, 0}, {Width + 1, Width, 0}, {Width + 2, Width, Width}, {3 * Width, 2 * Width, Width},
        {-Width - 1, Width, 2 * Width},
    };
    // The steps share one scene and depend on their order. At 451 the anchor goes from 0 to 450,
    // but the layer is drawn there only in the next step. A jump to 1350 still moves the anchor by
    // one width, to 900, and -451 brings it back by one, to 450, while the layer is placed at the
    // earlier 900.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.cameraX);
        engine.camera().setPosition({s.cameraX, 0, 0});
        EngineDriver::runFrame(engine, HeadlessFrame);
        EXPECT_FLOAT_EQ(drift->anchor(0), s.anchorAfter);
        EXPECT_FLOAT_EQ(layer(0).position().x, s.placedAt);
    }
}
}  // namespace
