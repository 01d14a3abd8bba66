/*
 * Scales the per-second angle by the reported delta time before each turn, and registers that
 * speed as a named field.
 */
#include "game/demo/DemoSpinner.h"

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace demo {

void DemoSpinner::FixedUpdate() {
    transform().Rotate({0, degreesPerSecond * eng::Time::deltaTime(), 0});
}

void DemoSpinner::Bind(eng::TypeBuilder<DemoSpinner>& t) {
    t.field("degreesPerSecond", &DemoSpinner::degreesPerSecond);
}

}  // namespace demo
