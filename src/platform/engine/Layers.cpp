#include "platform/engine/Layers.h"

#include <array>

namespace {
std::array<std::string, Layers::Count>& names() {
    static std::array<std::string, Layers::Count> table = [] {
        std::array<std::string, Layers::Count> t;
        t[0] = "Default";
        return t;
    }();
    return table;
}
}  // namespace

void Layers::Define(int layer, std::string name) {
    if (layer >= 0 && layer < Count) names()[layer] = std::move(name);
}

int Layers::NameToLayer(std::string_view name) {
    for (int i = 0; i < Count; ++i)
        if (!names()[i].empty() && names()[i] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    static const std::string none;
    return layer >= 0 && layer < Count ? names()[layer] : none;
}
