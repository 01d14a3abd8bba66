#pragma once
#include <array>

#include "engine/math/Vector2Int.h"

namespace game {

/// One tile of a level read from a texture (A::TexGetTiles): its cell and five flags, [0] the body is
/// filled, [1] to [4] the corners LF, RF, RB, LB are drawn full. Tile y counts rows from the picture's top.
struct LevelTile {
    /// Tile coordinate (x, y).
    eng::Vector2Int pos{};
    /// [0] body, [1] LF, [2] RF, [3] RB, [4] LB.
    std::array<bool, 5> actives{};

    LevelTile() = default;
    LevelTile(eng::Vector2Int pos_, bool isBody, bool isLF, bool isRF, bool isRB, bool isLB)
        : pos(pos_), actives{isBody, isLF, isRF, isRB, isLB} {}
    LevelTile(eng::Vector2Int pos_, std::array<bool, 5> actives_) : pos(pos_), actives(actives_) {}
};

}  // namespace game
