/*
 * Searches the current world for its first enabled light, giving nullptr without a world, and
 * registers two fields by name.
 */
#include "engine/render/Light.h"

#include "engine/core/Registry.h"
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

}  // namespace eng
