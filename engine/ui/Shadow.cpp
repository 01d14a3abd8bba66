/*
 * Registers a shadow's colour and distance as named fields for the registry.
 */
#include "engine/ui/Shadow.h"

#include "engine/core/Registry.h"

namespace eng {

void Shadow::Bind(TypeBuilder<Shadow>& t) {
    t.field("effectColor", &Shadow::effectColor).field("effectDistance", &Shadow::effectDistance);
}

}  // namespace eng
