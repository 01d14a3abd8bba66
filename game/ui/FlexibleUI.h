#pragma once
#include "engine/core/Ref.h"
#include "game/main/MB.h"
#include "game/ui/FlexibleUIData.h"

namespace game {

/// Base of a skinned UI element: when the element wakes it applies its skin (OnSkinUI). Subclasses
/// override OnSkinUI only. A skin changed while the game runs reaches the elements through Reskin().
class FlexibleUI : public MB {
public:
    eng::Ref<FlexibleUIData> skinData;

    /// Applies the skin; empty in the base.
    virtual void OnSkinUI() {}
    void Awake() override;

    /// Applies the skin again on every live element that uses `skin` (all elements when nullptr).
    static void Reskin(const FlexibleUIData* skin = nullptr);

    static void Bind(eng::TypeBuilder<FlexibleUI>& t);
};

}  // namespace game
