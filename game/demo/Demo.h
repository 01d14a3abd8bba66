#pragma once
#include <nlohmann/json_fwd.hpp>

namespace demo {

/// Registers the demo scene's behaviours (a tiny world that exercises the engine core).
void RegisterDemoTypes();
/// What the demo reports at the end of a headless run.
nlohmann::json DemoSummary();

}  // namespace demo
