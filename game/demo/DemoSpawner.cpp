/*
 * Drives the demo scene: copies of a pickup appear at intervals, pointer presses are counted, and
 * a sequence reports the live pickups each second. Spawns, presses and ticks are emitted as
 * events, and DemoSummary reads the two counters.
 */
#include "game/demo/DemoSpawner.h"

#include "engine/core/Events.h"
#include "engine/core/Input.h"
#include "engine/core/Prefs.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace demo {

void DemoSpawner::Bind(eng::TypeBuilder<DemoSpawner>& t) {
    t.field("pickup", &DemoSpawner::pickup)
        .field("interval", &DemoSpawner::interval)
        .field("lifetime", &DemoSpawner::lifetime)
        .method("Spawn", &DemoSpawner::Spawn);
}

void DemoSpawner::Start() {
    eng::Prefs::SetInt("DemoRuns", eng::Prefs::GetInt("DemoRuns", 0) + 1);
    // Uses the name registered in Bind, so the two must match.
    Invoke("Spawn", interval);
    StartSequence(Announce());
}

void DemoSpawner::Update() {
    if (eng::Input::PointerDown()) {
        ++presses;
        eng::Vector3 p = eng::Input::PointerPosition();
        eng::Events::Emit("press", {{"x", p.x}, {"y", p.y}});
    }
}

void DemoSpawner::Spawn() {
    if (pickup) {
        // Cycles through three columns while moving forward: number 4 lands at x offset 0, z
        // offset 8.
        eng::Vector3 at =
            transform().position() + eng::Vector3{float(spawned % 3) - 1, 0, 2.0f * float(spawned)};
        eng::SceneObject& copy = eng::Instantiate(*pickup, at, eng::Quaternion::identity(), &transform());
        copy.name("Pickup" + std::to_string(spawned));
        eng::Destroy(copy, lifetime);
        eng::Events::Emit("spawn", {{"name", copy.name()}, {"z", at.z}});
    }
    // Counts and reschedules even when no pickup is set.
    ++spawned;
    Invoke("Spawn", interval);
}

eng::Sequence DemoSpawner::Announce() {
    // Has no end of its own; the wait comes first, so the first tick reports second 1.
    for (int second = 1;; ++second) {
        co_await eng::WaitSeconds{1};
        eng::Events::Emit("tick",
                          {{"second", second}, {"live", eng::World::Get().FindAllWithTag("Pickup").size()}});
    }
}

}  // namespace demo
