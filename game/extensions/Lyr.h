#pragma once
// Lyr — conversions between physics layer indices (0..31), layer masks (one bit per layer) and layer names.
#include <string>

/// Layer helpers (a static class).
struct Lyr {
    /// The mask of a layer: 1 << (layer & 31) (so 33 gives 2 and −1 gives 1 << 31).
    static int LayerLm(int layer) { return static_cast<int>(1u << (static_cast<unsigned>(layer) & 31u)); }
    /// The layer whose bit the mask holds (0 for 1, 5 for 32); the lowest one when several are set, −1 for 0.
    static int LmLayer(int layerMask);
    /// The engine's name of the layer ("" when unnamed).
    static std::string LayerName(int layer);
    /// LayerName(LmLayer(layerMask)).
    static std::string LmName(int layerMask) { return LayerName(LmLayer(layerMask)); }
    /// The engine's layer index for the name (−1 when there is none).
    static int NameLayer(const std::string& name);
    /// LayerLm(NameLayer(name)): an unknown name gives the mask of layer −1, 1 << 31.
    static int NameLm(const std::string& name) { return LayerLm(NameLayer(name)); }
};
