/*
 * Moves the object's x and y scale one 0.1 step per call, held between 1 and 1.3, and sets z to 1.
 */
#include "game/social/Losing.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace game {

void Losing::Scale() {
    eng::Vector3 s = transform().localScale();
    float d = ScaleUp ? -0.1f : 0.1f;
    transform().localScale({std::clamp(s.x + d, 1.0f, 1.3f), std::clamp(s.y + d, 1.0f, 1.3f), 1});
}

void Losing::Bind(eng::TypeBuilder<Losing>& t) {
    t.method("Scale", &Losing::Scale);
}

}  // namespace game
