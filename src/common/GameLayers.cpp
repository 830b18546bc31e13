/*
 * Looks layers up by name and registers them with the engine from one constant table, so an entry
 * added there reaches both uses.
 */
#include "common/GameLayers.h"

#include "rules/Common.h"
#include "platform/engine/Layers.h"

namespace {
constexpr GameLayerEntry Table[] = {
    {0, "Default"},
    {8, Common::LAYER_BALL},
    {9, Common::LAYER_FALLBALL},
    {10, Common::LAYER_BULLET},
    {11, Common::LAYER_WALL},
    {12, Common::LAYER_WALL_LINE},
    {13, Common::LAYER_DEADLINE},
    {14, Common::LAYER_NONE},
    {15, Common::LAYER_PUSHER},
    {16, Common::LAYER_PANDA},
    {17, Common::LAYER_BUCKET},
};
}  // namespace

// The span views static storage, so it stays valid for the whole run.
std::span<const GameLayerEntry> GameLayerTable() { return Table; }

int GameLayer(std::string_view name) {
    for (const GameLayerEntry& entry : Table)
        if (entry.name == name) return entry.layer;
    return -1;
}

void DefineGameLayers(Layers& layers) {
    for (const GameLayerEntry& entry : Table) layers.define(entry.layer, entry.name);
}
