#pragma once

class Engine;

// "_GameCompleted": what going on from the last level reaches; congratulates the player
// and leads back to the start screen.
void BuildGameCompletedScene(Engine& engine);
