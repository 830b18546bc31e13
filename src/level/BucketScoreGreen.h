#pragma once
#include "level/BucketScoreBase.h"

// The bucket that catches green balls.
class BucketScoreGreen : public BucketScoreBase {
public:
    BucketScoreGreen() : BucketScoreBase(Common::BallColors::Green) {}
};
