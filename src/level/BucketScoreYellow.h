#pragma once
#include "level/BucketScoreBase.h"

// The bucket that catches yellow balls.
class BucketScoreYellow : public BucketScoreBase {
public:
    BucketScoreYellow() : BucketScoreBase(Common::BallColors::Yellow) {}
};
