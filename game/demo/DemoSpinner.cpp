#include "game/demo/DemoSpinner.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace demo {

void DemoSpinner::FixedUpdate() {
    transform().Rotate({0, degreesPerSecond * eng::Time::deltaTime(), 0});
}

}  // namespace demo
