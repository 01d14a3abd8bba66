/*
 * Registers the shadow's three tunable values under their own names, so generic code can reach
 * them.
 */
#include "engine/render/BlobShadow.h"

#include "engine/core/Registry.h"

namespace eng {

void BlobShadow::Bind(TypeBuilder<BlobShadow>& t) {
    t.field("radius", &BlobShadow::radius)
        .field("opacity", &BlobShadow::opacity)
        .field("offsetY", &BlobShadow::offsetY);
}

}  // namespace eng
