/*
 * Stores the switch, then redresses what is already in the scene, since a bucket otherwise reads
 * the setting only in onStart.
 */
#include "level/ColorSymbolsSwitch.h"

#include "rules/OptionKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "platform/engine/Settings.h"
#include "board/Ball.h"
#include "common/ColorSymbols.h"
#include "level/BucketScoreBase.h"

namespace ColorSymbolsSwitch {

void SetEnabled(Engine& engine, bool on) {
    engine.settings().setInt(OptionKeys::ColorSymbols, on ? 1 : 0);
    // Each ball gets its own colour again without being passed the flag, so the store is written
    // before this loop.
    for (Ball* ball : engine.findObjectsOfType<Ball>()) ball->SetBallColor(ball->GetBallColor());
    for (BucketScoreBase* bucket : engine.findObjectsOfType<BucketScoreBase>())
        if (Image* image = bucket->gameObject().getComponent<Image>())
            ColorSymbols::Dress(*image, bucket->BucketColor(), on);
}

}  // namespace ColorSymbolsSwitch
