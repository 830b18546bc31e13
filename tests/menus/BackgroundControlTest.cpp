/*
 * Steps a background control through four picture sets, by direct calls and by arrow keys, and
 * checks what each layer then shows. A test first calls open(), which records the starting set and
 * loads a scene that builds the control and its layers. expectShowing() then finds the layers by
 * name and compares their picture names, children included.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.h"
#include "support/EngineTestSupport.h"
#include "platform/engine/Image.h"
#include "support/MenuTestSupport.h"
#include "menus/BackgroundControl_0.h"
#include "content/GameContent.h"

namespace {
class PictureSets : public ::testing::Test {
protected:
    PictureSets() {
        // The builder runs at each load and sets `control` again, so after open() it points into
        // the scene just loaded.
        engine.addScene("Menu", [this](Engine& e) {
            control = &e.createObject("Control").addComponent<BackgroundControl_0>();
            control->backgroundNum = startSet;
            // The sets lie end to end in one flat list, five pictures each: set 2, layer 3 is at
            // index 2 * 5 + 3 = 13 and is named bg_2_3.
            for (int set = 0; set < 4; ++set)
                for (int layer = 0; layer < 5; ++layer)
                    control->Layer_Sprites.push_back(Picture{"bg_" + std::to_string(set) + "_" + std::to_string(layer)});
            for (int layer = 0; layer < 5; ++layer) {
                GameObject& o = e.createObject("Layer_" + std::to_string(layer));
                o.addComponent<Image>();
                // Layer 0 stands alone while the others carry two child copies, which gives 1 + 4
                // * 3 = 13 renderers that must change together.
                if (layer == 0) continue;
                for (int copy = 0; copy < 2; ++copy) e.createObject("Copy", &o).addComponent<Image>();
            }
        });
    }

    void open(int set) {
        // Stored before the load, because the scene builder reads it.
        startSet = set;
        engine.loadSceneNow("Menu");
    }

    // Every picture renderer of the layers must show `set`.
    void expectShowing(int set) {
        for (int layer = 0; layer < 5; ++layer) {
            const std::string expected = "bg_" + std::to_string(set) + "_" + std::to_string(layer);
            GameObject* o = engine.findByName("Layer_" + std::to_string(layer));
            EXPECT_EQ(o->getComponent<Image>()->picture.name, expected);
            for (GameObject* copy : o->children()) EXPECT_EQ(copy->getComponent<Image>()->picture.name, expected);
        }
    }

    Engine engine{EngineOptions::Headless(), HeadlessContentDevices()};
    BackgroundControl_0* control = nullptr;
    int startSet = 0;
};

TEST_F(PictureSets, StartUpShowsTheSceneSet) {
    open(2);
    expectShowing(2);
}

TEST_F(PictureSets, NextAndBackWrapAround) {
    struct Case {
        int from;
        bool next;
        int to;
    };
    for (const Case& c : {Case{3, true, 0}, Case{0, false, 3}, Case{1, true, 2}, Case{2, false, 1}}) {
        SCOPED_TRACE(std::to_string(c.from) + (c.next ? " next" : " back"));
        open(c.from);
        if (c.next)
            control->NextBG();
        else
            control->BackBG();
        EXPECT_EQ(control->backgroundNum, c.to);
        expectShowing(c.to);
    }
}

TEST_F(PictureSets, ArrowKeysStepAndBothInOneFrameApplyTheSameSetAgain) {
    open(1);
    FrameInput input(engine);
    input.frame([](InputFeed& in) { in.keyDown(Key::Right); });
    EXPECT_EQ(control->backgroundNum, 2);
    input.frame([](InputFeed& in) {
        in.keyUp(Key::Right);
        in.keyDown(Key::Left);
    });
    EXPECT_EQ(control->backgroundNum, 1);

    // A picture changed behind the control's back is put right again by the double apply.
    engine.findByName("Layer_3")->getComponent<Image>()->picture = Picture{"stray"};
    // Left is released first so that its keyDown is a new press. One step each way brings 1 back
    // to 1 in either order, so only the replaced stray picture shows that the set was applied.
    input.frame([](InputFeed& in) {
        in.keyUp(Key::Left);
        in.keyDown(Key::Right);
        in.keyDown(Key::Left);
    });
    EXPECT_EQ(control->backgroundNum, 1);
    expectShowing(1);
}
}  // namespace
