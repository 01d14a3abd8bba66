/*
 * Registers the demo's two behaviours and reports their figures; whatever the current world lacks
 * is left out, so the result may be null.
 */
#include "game/demo/Demo.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "game/demo/DemoSpawner.h"
#include "game/demo/DemoSpinner.h"

namespace demo {

void RegisterDemoTypes() {
    auto& r = eng::Registry::Get();
    r.Add<DemoSpawner, eng::Behaviour>("DemoSpawner");
    r.Add<DemoSpinner, eng::Behaviour>("DemoSpinner");
}

nlohmann::json DemoSummary() {
    nlohmann::json s;
    if (!eng::World::Exists()) return s;
    if (auto* spawner = eng::World::Get().FindObjectOfType<DemoSpawner>()) {
        s["spawned"] = spawner->spawned;
        s["presses"] = spawner->presses;
    }
    // Rounded to a tenth of a degree: 12.34 becomes 123.4, then 123, then 12.3.
    if (auto* spinner = eng::World::Get().FindObjectOfType<DemoSpinner>())
        s["spinnerYaw"] = std::round(spinner->transform().eulerAngles().y * 10) / 10;
    return s;
}

}  // namespace demo
