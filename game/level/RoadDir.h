#pragma once
#include <cstdint>

#include "engine/math/Vector3Int.h"

namespace game {

/// Where a road goes after a piece: left, forward or right relative to the piece's heading, each one
/// level down (D), level, or one level up (U). The values are stored in road lists; keep them.
enum class RoadDir : int32_t { LD = 0, FD = 1, RD = 2, L = 3, F = 4, R = 5, LU = 6, FU = 7, RU = 8 };

/// The vertical class of a road step.
enum class RoadClass { Down, Level, Up };

/// The step of d in the piece's own frame (x to its right, y up, z along its heading).
constexpr eng::Vector3Int RoadOffset(RoadDir d) {
    const int v = static_cast<int>(d);
    const int side = v % 3;  // 0 left, 1 forward, 2 right
    return {side == 0 ? -1 : side == 2 ? 1 : 0, v / 3 - 1, side == 1 ? 1 : 0};
}

/// Whether d goes down, stays level or goes up.
constexpr RoadClass RoadClassOf(RoadDir d) {
    const int v = static_cast<int>(d);
    return v < 3 ? RoadClass::Down : v < 6 ? RoadClass::Level : RoadClass::Up;
}

}  // namespace game
