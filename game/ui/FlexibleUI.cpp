/*
 * Runs the virtual OnSkinUI at wake-up and again from Reskin, which searches the world for
 * elements and compares skins by address, not by content.
 */
#include "game/ui/FlexibleUI.h"

#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace game {

void FlexibleUI::Awake() {
    OnSkinUI();
}

void FlexibleUI::Reskin(const FlexibleUIData* skin) {
    for (FlexibleUI* e : eng::FindObjectsOfType<FlexibleUI>(true))
        if (!skin || e->skinData.get() == skin) e->OnSkinUI();
}

void FlexibleUI::Bind(eng::TypeBuilder<FlexibleUI>& t) {
    t.field("skinData", &FlexibleUI::skinData);
}

}  // namespace game
