#include <gtest/gtest.h>

#include "level/PushWarning.h"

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
