/*
 * Registers the palette, the font list and the on/off switch as fields under their own names.
 */
#include "game/ui/FlexibleUIData.h"

#include "engine/core/Registry.h"

namespace game {

void FlexibleUIData::Bind(eng::TypeBuilder<FlexibleUIData>& t) {
    t.field("colors", &FlexibleUIData::colors)
        .field("fonts", &FlexibleUIData::fonts)
        .field("isUpdate", &FlexibleUIData::isUpdate);
}

}  // namespace game
