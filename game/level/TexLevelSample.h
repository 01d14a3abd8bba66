#pragma once
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "game/level/LevelTile.h"
#include "game/main/MB.h"

namespace eng {
class Mesh;
}

namespace game {

/// The texture level reader's sample: every level drawn on the texture (A::TexGetLevelColors from level
/// 1 until one is missing) is turned into tiles (A::TexGetTiles) and built as a slab per level, each
/// shown twice: with rounded corners (left) and with bevelled ones (right). The caption names
/// the levels read and reports the first level number the texture lacks. A picture larger than
/// A::kTexLevelMaxSide each way is not read, and the levels read hold kMaxCells cells at most (a level
/// that would pass it and those after it are not built): the meshes stay a few tens of megabytes.
class TexLevelSample : public MB {
public:
    /// The most cells (interior pixels) of all the levels built together: 128 x 128.
    static constexpr size_t kMaxCells = 16384;

    /// The texture under assets/textures.
    std::string texture = "LevelSheet";
    eng::Color borderCol{1, 0, 0, 1};
    eng::Color emptyCol{1, 1, 1, 1};
    /// The levels' colours, in turn.
    std::vector<eng::Color> colors{{0.24f, 0.43f, 0.86f, 1},
                                   {0.94f, 0.59f, 0.16f, 1},
                                   {0.27f, 0.67f, 0.35f, 1},
                                   {0.78f, 0.31f, 0.67f, 1}};
    /// Height of the tiles' slabs and the gap between levels (world units; one tile is one unit).
    float tileHeight = 0.35f;
    float gap = 2;

    /// Levels read at the last build.
    int levelCount = 0;

    void Start() override;

    /// The tiles built into one mesh: each tile's quarters are drawn full where its flag is set and, for a
    /// filled tile's cleared corner, rounded (isRound) or bevelled; an empty tile's set corner fills the
    /// bend between its neighbours. Tile (x, y) covers x..x + 1 and −y − 1..−y on the ground (the picture's
    /// top row lies furthest along +z), from height 0 to height.
    static void TilesMesh(eng::Mesh& mesh, const std::vector<LevelTile>& tiles, bool isRound, float height);

    static void Bind(eng::TypeBuilder<TexLevelSample>& t);
};

}  // namespace game
