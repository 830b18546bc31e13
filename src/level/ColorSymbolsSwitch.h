#pragma once

class Engine;

namespace ColorSymbolsSwitch {

// Keeps the colour-blind switch in the store and dresses every ball and bucket of the
// running scene at once.
void SetEnabled(Engine& engine, bool on);

}  // namespace ColorSymbolsSwitch
