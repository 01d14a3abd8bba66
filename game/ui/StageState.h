#pragma once
#include <cstdint>

namespace game {

/// State of one level-bar marker.
enum class StageState : int32_t { None = 0, Selected = 1, Done = 2 };

/// "None", "Selected" or "Done".
const char* StageStateName(StageState s);

}  // namespace game
