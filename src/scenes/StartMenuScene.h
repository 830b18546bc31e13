#pragma once

class Engine;
struct GameConfig;

// "_StartMenu": the title, play, the sound, music and vibration switches, the studio's
// pages and quit, over the drifting background. The tracking client and the advertising
// service start here.
void BuildStartMenuScene(Engine& engine, const GameConfig& config);
