#pragma once
#include <string>
#include <string_view>

// The physics layer name table: 32 layers, numbered 0..31, each with an optional name.
// The game defines its names at start; the engine only maps names to numbers.
class Layers {
public:
    static constexpr int Count = 32;
    static void Define(int layer, std::string name);
    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // Empty text for a layer without a name.
    static const std::string& LayerToName(int layer);
};
