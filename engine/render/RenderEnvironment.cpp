/*
 * Finds the lighting and fog settings that apply now, searching the world on each call, and names
 * the fields a scene file can set.
 */
#include "engine/render/RenderEnvironment.h"

#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace eng {

const RenderEnvironment& RenderEnvironment::Current() {
    static const RenderEnvironment defaults;
    // A disabled environment counts as none. The result may refer to a live component, so don't
    // keep it beyond that component's life.
    if (World::Exists())
        if (auto* e = World::Get().FindObjectOfType<RenderEnvironment>(); e && e->enabled()) return *e;
    return defaults;
}

void RenderEnvironment::Bind(TypeBuilder<RenderEnvironment>& t) {
    t.field("ambientColor", &RenderEnvironment::ambientColor)
        .field("skyTopColor", &RenderEnvironment::skyTopColor)
        .field("skyHorizonColor", &RenderEnvironment::skyHorizonColor)
        .field("fog", &RenderEnvironment::fog)
        .field("fogColor", &RenderEnvironment::fogColor)
        .field("fogStart", &RenderEnvironment::fogStart)
        .field("fogEnd", &RenderEnvironment::fogEnd);
}

}  // namespace eng
