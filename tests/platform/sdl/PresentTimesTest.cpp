#include <gtest/gtest.h>

#include "platform/sdl/PresentTimes.h"

// A window's life in frames: the start menu shows, a press in its fourth frame asks for
// the level select, which is built at that frame's end and first shown in the next one;
// Back then returns to the start menu.
TEST(PresentTimes, TimeTheFirstFrameFromTheStartAndEachNewSceneFromTheFrameThatAskedForIt) {
    PresentTimes times;
    times.frameBegan(0.050);
    EXPECT_EQ(times.presented("_StartMenu", 0.0875),
              "first frame presented 87.5 ms after the process started (scene \"_StartMenu\")");
    for (double begin : {0.100, 0.117, 0.134}) {
        times.frameBegan(begin);
        EXPECT_EQ(times.presented("_StartMenu", begin + 0.002), "") << "the same scene again";
    }
    // The asking frame (begun at 0.134) drew the start menu; the next one, begun late
    // because the build took long, shows the level select.
    times.frameBegan(0.160);
    EXPECT_EQ(times.presented("_LevelMenu", 0.159 + 0.0255 + 0.0005),
              "scene \"_LevelMenu\" first presented 51.0 ms after the frame that asked for it began");
    times.frameBegan(0.200);
    EXPECT_EQ(times.presented("_LevelMenu", 0.201), "");
    // A frame whose picture did not change presents nothing, and so reports nothing.
    times.frameBegan(0.217);
    times.frameBegan(0.234);
    EXPECT_EQ(times.presented("_StartMenu", 0.240),
              "scene \"_StartMenu\" first presented 23.0 ms after the frame that asked for it began");
}
