#pragma once
#include <cstdint>

namespace game {

/// How an on-screen waypoint icon scales with the distance to the local player.
enum class HWPType : int32_t {
    None = 0,
    Increasing = 1,
    Decreasing = 2,
};

}  // namespace game
