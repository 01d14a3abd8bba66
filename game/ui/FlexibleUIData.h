#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace game {

/// A skin shared by many UI elements: a palette and a font list. Kept on a template ("UI/Skin") that
/// the elements reference, so every element that names it paints from the same lists.
class FlexibleUIData : public eng::Component {
public:
    std::vector<eng::Color> colors;
    /// Font file names without ".ttf" ("DejaVuSans-Bold"); "" is the default font.
    std::vector<std::string> fonts;
    /// False switches skinning off for every element using this skin.
    bool isUpdate = true;

    static void Bind(eng::TypeBuilder<FlexibleUIData>& t);
};

}  // namespace game
