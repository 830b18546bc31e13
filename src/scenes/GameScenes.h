#pragma once

class Engine;
struct GameConfig;

// Registers the game's scene list, in build order, with the engine.
void RegisterGameScenes(Engine& engine, const GameConfig& config);
