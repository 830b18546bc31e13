#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "level/PushWarning.h"
#include "platform/engine/Image.h"
#include "support/LevelFixture.h"

// A row is 30 units and the line stands at 100: the warning comes when the next push
// leaves a ball's lowest edge two rows or less above the line.
TEST(PushWarning, TheNextPushNearsTheLineWithinTwoRows) {
    struct Case {
        float lowestEdge;
        bool warns;
    };
    const Case cases[] = {
        {250.0f, false},  // three rows above after the push
        {190.0f, true},   // exactly two rows above after it
        {175.0f, true},
        {130.0f, true},   // the push brings it onto the line
    };
    for (const Case& c : cases) EXPECT_EQ(PushWarning::NextPushNears(c.lowestEdge, 30.0f, 100.0f), c.warns) << c.lowestEdge;
}

// The cue sounds once as the last second before a push begins, and only when that push
// brings the board within two rows of the line; the pulse lights the line meanwhile.
TEST(PushWarningCue, SoundsBeforeAPushThatNearsTheLineOnly) {
    for (auto [row, warns] : {std::pair{8, false}, std::pair{16, true}}) {
        SCOPED_TRACE("lowest ball in row " + std::to_string(row));
        LevelFixture level(LevelProfile{3, 3, 3});
        level.clearBoard();
        level.place(0, 0, BallColors::Red);
        for (int y = 1; y <= row; ++y) level.place(0, y, BallColors::Red);
        const Image& line = *level.engine.findByName("Deadline")->getComponent<Image>();
        const Color calm = line.color;
        const int before = level.cues(level.audio().cue(SoundCue::Warning));
        level.seconds(2.5);
        EXPECT_EQ(level.cues(level.audio().cue(SoundCue::Warning)), before + (warns ? 1 : 0));
        EXPECT_NE(line.color, calm) << "the line pulses in the last second either way";
        level.seconds(0.6);
        EXPECT_EQ(level.cues(level.audio().cue(SoundCue::Warning)), before + (warns ? 1 : 0)) << "once per push";
        EXPECT_EQ(line.color, calm) << "calm again after the push";
    }
}
