#include "scenes/LevelSlot.h"

#include "scenes/AdsObjects.h"
#include "platform/engine/Engine.h"
#include "scenes/GameConfig.h"
#include "scenes/LevelLayout.h"
#include "scenes/LevelScene.h"
#include "scenes/LevelTable.h"

void BuildLevelSlot(Engine& engine, const LevelTableRow& row, const GameConfig& config) {
    BuildLevelScene(engine, LevelSceneSettings{row.profile, row.backgroundSet, &config, row.starShots});
    // Last, so the refill controls are drawn over the level's own controls.
    AddLevelAdverts(engine, config.ads, config.tracking.interstitialToken, nullptr, LevelLayout::BombRefillRoom.xy(),
                    LevelLayout::FreezeRefillRoom.xy());
}
