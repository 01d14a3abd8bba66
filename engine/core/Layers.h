#pragma once
#include <string>

namespace eng {

/// Names of the 32 object layers. Layers 0, 1, 2, 4 and 5 are named by the engine
/// ("Default", "TransparentFX", "Ignore Raycast", "Water", "UI"); games name the rest.
struct Layers {
    static constexpr int kCount = 32;
    /// The layer of a name, or -1.
    static int NameToLayer(const std::string& name);
    /// The name of a layer, "" when unnamed or out of range.
    static std::string LayerToName(int layer);
    static void SetName(int layer, std::string name);
};

}  // namespace eng
