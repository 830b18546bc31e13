#pragma once
#include <span>
#include <string_view>

class Layers;

// The physics layers the game uses (Common::LAYER_*), the one table of them; the panda
// layer is 16, which the score counts pandas by.
struct GameLayerEntry {
    int layer;
    const char* name;
};
std::span<const GameLayerEntry> GameLayerTable();

// The number of a game layer; -1 for a name that is none of them.
int GameLayer(std::string_view name);

// Names the game's layers in an engine's table. Call before any scene is built.
void DefineGameLayers(Layers& layers);
