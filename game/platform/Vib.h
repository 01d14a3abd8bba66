#pragma once
#include <cstdint>

namespace game {

/// Kinds of haptic feedback (A::Vibrate).
enum class Vib : int32_t {
    Success = 0,
    Warning = 1,
    Error = 2,
    Light = 3,
    Medium = 4,
    Heavy = 5,
};

}  // namespace game
