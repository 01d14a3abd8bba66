/*
 * Copies the target's position each frame; without a target the object stays where it is.
 */
#include "game/rivals/Follow.h"

#include "engine/core/Registry.h"

namespace game {

void Follow::Update() {
    if (followTf) tf().position(followTf->position());
}

void Follow::Bind(eng::TypeBuilder<Follow>& t) {
    t.field("followTf", &Follow::followTf);
}

}  // namespace game
