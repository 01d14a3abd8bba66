#pragma once
#include <cstdint>

#include "game/ui/FlexibleUI.h"

namespace game {

/// A skinned element painted from the skin by kind: an image's colour, a text's colour and font, a
/// shadow's colour, a text's colour alone or its font alone. An index beyond its list uses entry 0;
/// a part whose list is empty, or a component the object lacks, is left as it is.
class FlexibleUIType : public FlexibleUI {
public:
    enum class UIType : int32_t { Image = 0, Text = 1, Shadow = 2, TextColor = 3, TextFont = 4 };

    /// What to paint (written "uiType" in scene files: "type" names the component there).
    UIType type = UIType::Image;
    int colorIdx = 0;
    int fontIdx = 0;
    /// For text colours: keep the text's own alpha.
    bool isAplha = false;

    void OnSkinUI() override;

    static void Bind(eng::TypeBuilder<FlexibleUIType>& t);
};

}  // namespace game
