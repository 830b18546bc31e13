/*
 * Runs a Score in a headless engine and reads back the texts it writes. ScoreScene loads its level
 * in the constructor, so a test begins with the starting values already on display. The tests then
 * add points or change a panda's layer, and run a frame to see which texts follow and which stay.
 */
#include <gtest/gtest.h>

#include "common/GameLayers.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Text.h"
#include "common/Score.h"
#include "content/GameContent.h"
#include "platform/engine/EngineDriver.h"

namespace {
Ref<Text> textOn(Engine& engine, const char* name) {
    return engine.createObject(name).addComponent<Text>().gameObject().getRef<Text>();
}

// A score with its four texts, and `pandas` objects tagged "Ball" on the panda layer.
struct ScoreScene {
    Engine engine{EngineOptions::Headless(), HeadlessContentDevices()};
    Score* score = nullptr;
    std::vector<GameObject*> pandas;

    explicit ScoreScene(int pandaCount) {
        DefineGameLayers(engine.layers());
        // The callback fills score and pandas through this, so both are set only once loadSceneNow
        // has run it.
        engine.addScene("Level", [this, pandaCount](Engine& e) {
            for (int i = 0; i < pandaCount; ++i) {
                GameObject& panda = e.createObject("Panda");
                panda.setTag("Ball");
                panda.setLayer(16);
                pandas.push_back(&panda);
            }
            // Tagged like a panda but left off layer 16, so it must not be counted: with no pandas
            // the text still has to read "0".
            e.createObject("Plain").setTag("Ball");
            score = &e.createObject("Score").addComponent<Score>();
            score->scoreTxt = textOn(e, "ScoreText");
            score->pandaTxt = textOn(e, "PandaText");
            score->finalTxt = textOn(e, "FinalText");
            score->finalPandaTxt = textOn(e, "FinalPandaText");
        });
        engine.loadSceneNow("Level");
    }
};
}  // namespace

TEST(ScoreDisplay, StartShowsZeroAndThePandasOnTheBoard) {
    // One panda is a case of its own because its line is singular.
    for (auto [pandas, line] : {std::pair{0, "0 pandas saved"}, std::pair{1, "1 panda saved"}, std::pair{2, "2 pandas saved"}}) {
        ScoreScene scene(pandas);
        EXPECT_EQ(scene.score->scoreTxt->text, "0");
        EXPECT_EQ(scene.score->pandaTxt->text, std::to_string(pandas));
        EXPECT_EQ(scene.score->finalPandaTxt->text, line);
        EXPECT_EQ(Score::instance.get(), scene.score);
    }
}

TEST(ScoreDisplay, PointsShowAtOnceFinalFollowsEachFrameAndFreedPandasLeaveTheCount) {
    ScoreScene scene(2);
    scene.score->AddPoint();
    scene.score->AddPoint();
    EXPECT_EQ(scene.score->scoreTxt->text, "2");
    EXPECT_EQ(scene.score->finalTxt->text, "") << "the final text waits for the frame";
    // Only the layer changes and the tag stays, so the drop from 2 to 1 below comes from the layer
    // alone.
    scene.pandas[0]->setLayer(GameLayer("NoInteraction"));
    EngineDriver::runFrame(scene.engine, 1.0 / 60.0);
    EXPECT_EQ(scene.score->finalTxt->text, "2");
    EXPECT_EQ(scene.score->pandaTxt->text, "1");
    EXPECT_EQ(scene.score->finalPandaTxt->text, "2 pandas saved") << "kept from the start";
}
