#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3Int.h"
#include "game/level/RoadDir.h"

namespace game {

/// One unit piece of a road on the integer grid: its cell, its facing and where the road goes after it.
/// A road is an ordered list of pieces owned by the caller (see the Road members of A).
struct RoadData {
    /// Where the road goes after this piece.
    RoadDir dir = RoadDir::F;
    /// The piece's grid cell.
    eng::Vector3Int pos{};
    /// The rotation about the vertical axis that turns +z onto the piece's heading.
    eng::Quaternion rot = eng::Quaternion::identity();

    RoadData() = default;
    RoadData(RoadDir dir_, eng::Vector3Int pos_, eng::Quaternion rot_) : dir(dir_), pos(pos_), rot(rot_) {}
};

}  // namespace game
