/*
 * Counts updates while summing DT, then shows the count and starts over.
 */
#include "game/ui/FpsCounter.h"

#include "engine/core/Registry.h"

namespace game {

void FpsCounter::Update() {
    dt += DT();
    n += 1;
    // Just under 1, so a sum that rounding leaves slightly short still ends the second.
    if (dt >= 0.999f) {
        if (fps) fps->Data(float(n));
        n = 0;
        dt = 0;
    }
}

void FpsCounter::Bind(eng::TypeBuilder<FpsCounter>& t) {
    t.field("fps", &FpsCounter::fps);
}

}  // namespace game
