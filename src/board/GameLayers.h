#pragma once

// Names the physics layers the game uses. Call once at start-up, before any scene is
// built; the panda layer is 16, which the score counts pandas by.
void DefineGameLayers();
