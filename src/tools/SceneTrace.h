#pragma once

class Engine;

// Puts every scene entry in the event trace: its name, build index and the run's seed,
// and for a level its profile as play uses it (after clamping).
void TraceSceneEntries(Engine& engine);
