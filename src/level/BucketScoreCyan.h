#pragma once
#include "level/BucketScoreBase.h"

// The bucket that catches cyan balls.
class BucketScoreCyan : public BucketScoreBase {
public:
    BucketScoreCyan() : BucketScoreBase(Common::BallColors::Cyan) {}
};
