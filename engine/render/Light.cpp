#include "engine/render/Light.h"

#include "engine/core/World.h"

namespace eng {

Light* Light::main() {
    if (!World::Exists()) return nullptr;
    for (Light* l : World::Get().FindObjectsOfType<Light>())
        if (l->enabled()) return l;
    return nullptr;
}

void Light::Bind(TypeBuilder<Light>& t) {
    t.field("color", &Light::color).field("intensity", &Light::intensity);
}

const RenderEnvironment& RenderEnvironment::Current() {
    static const RenderEnvironment defaults;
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
