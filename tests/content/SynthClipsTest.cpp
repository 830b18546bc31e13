#include <gtest/gtest.h>

#include "content/GameContent.h"
#include "content/SynthClips.h"

TEST(GameClips, EveryCueAndThemeIsSynthesisedAtItsLength) {
    auto clips = GameClips();
    for (const char* name : {"click", "success", "shoot", "win", "gameover", "warning", "bomb", "theme_menu", "theme_game"}) {
        const ClipBook::Clip* clip = clips->find(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GT(clip->seconds, 0.0f) << name;
        EXPECT_EQ(clip->samples().size(), static_cast<std::size_t>(clip->seconds * SynthClips::SampleRate)) << name;
    }
    EXPECT_GE(clips->length("theme_menu"), 4.0f);
    EXPECT_GE(clips->length("theme_game"), 4.0f);
    EXPECT_EQ(clips->length("nope"), 0.0f);
}
