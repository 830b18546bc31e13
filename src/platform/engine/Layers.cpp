/*
 * Keeps layer names in a fixed table where empty text means unnamed.
 */
#include "platform/engine/Layers.h"

Layers::Layers() { names_[0] = "Default"; }

void Layers::define(int layer, std::string name) {
    if (layer >= 0 && layer < Count) names_[layer] = std::move(name);
}

int Layers::nameToLayer(std::string_view name) const {
    // The lowest number wins among duplicates; an empty name matches no layer.
    for (int i = 0; i < Count; ++i)
        if (!names_[i].empty() && names_[i] == name) return i;
    return -1;
}

const std::string& Layers::layerToName(int layer) const {
    static const std::string none;
    return layer >= 0 && layer < Count ? names_[layer] : none;
}
