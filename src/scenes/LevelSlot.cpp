/*
 * Builds a level scene and then its adverts, passing them the refill place of each booster, stored
 * under that booster's index.
 */
#include "scenes/LevelSlot.h"

#include "scenes/AdsObjects.h"
#include "platform/engine/Engine.h"
#include "scenes/GameConfig.h"
#include "scenes/LevelLayout.h"
#include "scenes/LevelScene.h"
#include "scenes/LevelTable.h"

void BuildLevelSlot(Engine& engine, const LevelTableRow& row, const GameConfig& config) {
    // The settings keep a pointer to `config`, so it must stay alive for as long as the scene
    // building uses them.
    BuildLevelSlot(engine, LevelSceneSettings{row.profile, row.backgroundSet, &config, row.starShots}, config);
}

void BuildLevelSlot(Engine& engine, const LevelSceneSettings& settings, const GameConfig& config) {
    BuildLevelScene(engine, settings);
    // Last, so the refill controls are drawn over the level's own controls.
    std::array<Vec2, BoosterCount> refillPlaces;
    for (const BoosterKind& booster : BoosterKinds)
        refillPlaces[IndexOf(booster.kind)] = LevelLayout::PlaceOf(booster.kind).refillRoom.xy();
    AddLevelAdverts(engine, config.ads, config.tracking.interstitialToken, nullptr, refillPlaces);
}
