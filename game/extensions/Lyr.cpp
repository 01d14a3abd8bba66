/*
 * Finds a mask's layer by bit position and leaves name lookups to the engine's layer table.
 */
#include "game/extensions/Lyr.h"

#include <bit>

#include "engine/core/Layers.h"

int Lyr::LmLayer(int layerMask) {
    // countr_zero would give 32 for an empty mask.
    if (layerMask == 0) return -1;
    return std::countr_zero(static_cast<unsigned>(layerMask));
}

std::string Lyr::LayerName(int layer) {
    return eng::Layers::LayerToName(layer);
}

int Lyr::NameLayer(const std::string& name) {
    return eng::Layers::NameToLayer(name);
}
