#pragma once
#include "rules/Common.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Template.h"

// A trigger area under the board that catches falling balls of one colour: each one
// caught earns its second point, disappears, and leaves a short splash behind. The six
// buckets differ only in the colour they catch.
class BucketScoreBase : public Behaviour {
public:
    static constexpr float EffectSeconds = 1.0f;

    // The splash copied into the scene for every ball caught.
    Template dropEffect;

    Common::BallColors BucketColor() const { return color_; }

    // Shows the colour's symbol when the colour-blind mode is on.
    void onStart() override;
    void onTriggerEnter(GameObject& other) override;

protected:
    explicit BucketScoreBase(Common::BallColors color) : color_(color) {}

private:
    void showDrop();

    Common::BallColors color_;
};
