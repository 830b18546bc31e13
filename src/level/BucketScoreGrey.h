#pragma once
#include "level/BucketScoreBase.h"

// The bucket that catches grey balls.
class BucketScoreGrey : public BucketScoreBase {
public:
    BucketScoreGrey() : BucketScoreBase(Common::BallColors::Grey) {}
};
