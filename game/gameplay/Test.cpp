/*
 * Exposes Button by name, so scene buttons can call it.
 */
#include "game/gameplay/Test.h"

#include "engine/core/Registry.h"

namespace game {

void Test::Bind(eng::TypeBuilder<Test>& t) {
    t.method("Button", &Test::Button);
}

}  // namespace game
