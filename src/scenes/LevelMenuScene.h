#pragma once

class Engine;

// "_LevelMenu": the sliding row of the 100 level buttons, the options panel with the
// progression reset, and the way to the menu screen.
void BuildLevelMenuScene(Engine& engine);
