#include "scenes/GameScenes.h"

#include "platform/Engine.h"
#include "scenes/GameConfig.h"

void RegisterGameScenes(Engine& engine, const GameConfig&) {
    engine.addScene("_StartMenu", [](Engine&) {});
}
