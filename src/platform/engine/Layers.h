#pragma once
#include <array>
#include <string>
#include <string_view>

// The physics layers' names: 32 layers, numbered 0..31, layer 0 named "Default" and the
// others named by the game before it builds a scene. Each engine has its own table
// (Engine::layers); the engine itself works by numbers only.
class Layers {
public:
    static constexpr int Count = 32;

    Layers();
    // A layer outside 0..31 is ignored.
    void define(int layer, std::string name);
    // -1 for an unknown name.
    int nameToLayer(std::string_view name) const;
    // Empty text for a layer without a name.
    const std::string& layerToName(int layer) const;

private:
    std::array<std::string, Count> names_;
};
