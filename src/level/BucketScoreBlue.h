#pragma once
#include "level/BucketScoreBase.h"

// The bucket that catches blue balls.
class BucketScoreBlue : public BucketScoreBase {
public:
    BucketScoreBlue() : BucketScoreBase(Common::BallColors::Blue) {}
};
