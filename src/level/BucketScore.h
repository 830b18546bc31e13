#pragma once
#include "level/BucketScoreBase.h"

// The bucket that catches red balls.
class BucketScore : public BucketScoreBase {
public:
    BucketScore() : BucketScoreBase(Common::BallColors::Red) {}
};
