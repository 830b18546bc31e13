/*
 * Checks the six colour buckets of a level: a ball of the bucket's own colour scores one point, is
 * marked for destruction and leaves a short-lived splash, while other balls and objects without a
 * ball change nothing. The tests call the trigger handler directly, so no ball has to fall and the
 * outcome can be read at once.
 */
#include <memory>

#include <gtest/gtest.h>

#include "support/LevelFixture.h"
#include "level/BucketScore.h"
#include "level/BucketScoreBlue.h"
#include "level/BucketScoreCyan.h"
#include "level/BucketScoreGreen.h"
#include "level/BucketScoreGrey.h"
#include "level/BucketScoreYellow.h"

namespace {
// Turns the typed search into a plain function returning the common base, so one table can hold a
// finder for each bucket class.
template <class Bucket>
BucketScoreBase* find(Engine& e) {
    return e.findObjectOfType<Bucket>();
}

struct Kind {
    const char* name;
    BucketScoreBase* (*find)(Engine&);
    BallColors color;
};

const Kind Kinds[] = {
    {"BucketScore", find<BucketScore>, BallColors::Red},
    {"BucketScoreBlue", find<BucketScoreBlue>, BallColors::Blue},
    {"BucketScoreGreen", find<BucketScoreGreen>, BallColors::Green},
    {"BucketScoreYellow", find<BucketScoreYellow>, BallColors::Yellow},
    {"BucketScoreCyan", find<BucketScoreCyan>, BallColors::Cyan},
    {"BucketScoreGrey", find<BucketScoreGrey>, BallColors::Grey},
};
}  // namespace

TEST(BucketCatch, EachBucketTakesOnlyItsOwnColourForOnePointAndASplash) {
    LevelFixture level;
    for (const Kind& k : Kinds) {
        BucketScoreBase* bucket = k.find(level.engine);
        ASSERT_NE(bucket, nullptr) << k.name;
        EXPECT_EQ(bucket->BucketColor(), k.color) << k.name;
        // Black, white and no colour, plus one colour that belongs to another bucket: Blue for the
        // red bucket, Red for the rest, so the bucket's own colour is not in the list.
        for (BallColors other : {BallColors::Black, BallColors::White, BallColors::None,
                                 k.color == BallColors::Red ? BallColors::Blue : BallColors::Red}) {
            Ball& ball = *level.board().instantiateNewBall(other);
            int before = level.score().score;
            bucket->onTriggerEnter(ball.gameObject());
            EXPECT_EQ(level.score().score, before) << k.name;
            EXPECT_FALSE(ball.gameObject().destroyRequested()) << k.name;
        }
        Ball& own = *level.board().instantiateNewBall(k.color);
        int before = level.score().score;
        bucket->onTriggerEnter(own.gameObject());
        EXPECT_EQ(level.score().score, before + 1) << k.name;
        // The ball is only marked at this point, which is why it can still be asked.
        EXPECT_TRUE(own.gameObject().destroyRequested()) << k.name;
        // The splash is found by name alone, so the one from the previous bucket must be gone by
        // now; the last check of each round makes sure of that.
        GameObject* drop = level.engine.findByName("Drop");
        ASSERT_NE(drop, nullptr) << k.name;
        Vec3 mouth = bucket->gameObject().position();
        EXPECT_EQ(drop->position(), (Vec3{mouth.x, mouth.y + 50.0f, mouth.z + 50.0f})) << k.name;
        // The two waits bracket the lifetime: still there after 0.9 seconds, gone after 1.1.
        level.seconds(0.9);
        EXPECT_NE(level.engine.findByName("Drop"), nullptr) << k.name;
        level.seconds(0.2);
        EXPECT_EQ(level.engine.findByName("Drop"), nullptr) << k.name << ": gone after a second";
    }
}

TEST(BucketCatch, AnObjectWithoutABallIsIgnored) {
    LevelFixture level;
    GameObject& stray = level.engine.createObject("Stray");
    BucketScoreBase* bucket = Kinds[0].find(level.engine);
    bucket->onTriggerEnter(stray);
    EXPECT_FALSE(stray.destroyRequested());
    EXPECT_EQ(level.score().score, 0);
}
