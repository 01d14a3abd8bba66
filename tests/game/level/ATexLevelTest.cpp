// The texture level reader on the facade: finding levels by their outline, reading interiors, and the
// tiles' corner flags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "game/level/LevelTile.h"
#include "game/main/A.h"

using eng::Color;
using eng::Vector2Int;
using game::A;
using game::LevelTile;

namespace {

// The five colours all differ, so a misread pixel shows up as another character. kNone, fully
// transparent, surrounds the levels.
const Color kBorder{1, 0, 0, 1}, kEmpty{1, 1, 1, 1}, kTile{0, 0, 1, 1}, kOther{0, 1, 0, 1}, kNone{0, 0, 0, 0};

Color ColOf(char c) {
    switch (c) {
        case '#':
            return kBorder;
        case '.':
            return kEmpty;
        case 'x':
            return kTile;
        case 'o':
            return kOther;
        default:
            return kNone;
    }
}

/// A picture drawn top row first, as a block in pixel order (bottom row first).
struct Picture {
    int w = 0, h = 0;
    std::vector<Color> pixels;
};
Picture Draw(const std::vector<std::string>& rows) {
    // The width is taken from the first row, so there must be at least one row and the others must
    // be equally long.
    Picture p{int(rows[0].size()), int(rows.size()), {}};
    // Walking from the last row to the first puts the bottom left character at index 0: {"x.x",
    // "...", ".x."} begins with '.', 'x', '.'.
    for (int y = p.h - 1; y >= 0; --y)
        for (char c : rows[size_t(y)]) p.pixels.push_back(ColOf(c));
    return p;
}

/// The interior block drawn back as text, top row first.
std::vector<std::string> Text(const std::vector<Color>& block, Vector2Int size) {
    std::vector<std::string> rows;
    for (int y = 0; y < size.y; ++y) {
        std::string row;
        for (int x = 0; x < size.x; ++x) {
            // TexGetIdx is given y counted from the top and finds the matching place in the block.
            // Outline or outside colour that leaked into the interior would come out as '?', which
            // no expected text contains.
            Color c = block[size_t(A::TexGetIdx(x, y, size.x, size.y))];
            row += c == kTile ? 'x' : c == kOther ? 'o' : c == kEmpty ? '.' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

TEST(TexLevel, OneLevelGivesItsInteriorAndAMissingLevelGivesNothing) {
    Picture p = Draw({
        "          ",
        " #######  ",
        " #x....#  ",
        " #.x...#  ",
        " #..o.x#  ",
        " #######  ",
        "          ",
    });
    // A start value that is neither the right size nor zero proves that the call writes size
    // itself, on success and on failure.
    Vector2Int size{9, 9};
    auto level = A::TexGetLevelColors(p.pixels, p.w, p.h, kBorder, 1, size);
    ASSERT_TRUE(level);
    // The outline is 7 by 5 with its border, and one cell goes on each side: 7 - 2 = 5 and 5 - 2 =
    // 3.
    EXPECT_EQ(size, Vector2Int(5, 3));
    EXPECT_EQ(Text(*level, size), (std::vector<std::string>{"x....", ".x...", "..o.x"}));
    // Levels count from 1, so 2 is past the only one, and 0 and -1 lie before the first. All three
    // give no value and a zero size.
    for (int missing : {2, 0, -1}) {
        size = {9, 9};
        EXPECT_FALSE(A::TexGetLevelColors(p.pixels, p.w, p.h, kBorder, missing, size)) << missing;
        EXPECT_EQ(size, Vector2Int(0, 0));
    }
    // A picture of one row holds no level.
    Picture row = Draw({"###"});
    EXPECT_FALSE(A::TexGetLevelColors(row.pixels, row.w, row.h, kBorder, 1, size));
}

TEST(TexLevel, LevelsCountAlongABandThenDownAndMayTouchTheEdges) {
    // Band 1: two rectangles (level 1 on the left edge, level 2); band 2: level 3 touching the right and
    // bottom edges of the picture.
    Picture p = Draw({
        "            ",
        "####  ####  ",
        "#x.#  #o.#  ",
        "####  #..#  ",
        "      ####  ",
        "            ",
        "   #########",
        "   #x.....o#",
        "   #########",
    });
    // Level 2 is a row taller than level 1 beside it, yet both belong to the first band, so the
    // rectangle below them is level 3.
    const std::vector<std::vector<std::string>> want{{"x."}, {"o.", ".."}, {"x.....o"}};
    for (int level = 1; level <= 3; ++level) {
        Vector2Int size;
        auto colors = A::TexGetLevelColors(p.pixels, p.w, p.h, kBorder, level, size);
        ASSERT_TRUE(colors) << level;
        EXPECT_EQ(Text(*colors, size), want[size_t(level - 1)]) << level;
    }
    Vector2Int size;
    EXPECT_FALSE(A::TexGetLevelColors(p.pixels, p.w, p.h, kBorder, 4, size));
    // The corner is given with y counted from the top, and the size includes the border: 9 by 3
    // here, against an interior of 7 by 1.
    EXPECT_EQ(A::TexGetRectSize(3, 6, p.w, p.h, p.pixels), Vector2Int(9, 3));
}

TEST(TexLevel, AnOutlineTooSmallForAnInsideIsAnEmptyLevel) {
    Picture p = Draw({"    ", " ## ", " ## ", "    "});
    Vector2Int size{5, 5};
    // A 2 by 2 outline leaves 2 - 2 = 0 cells each way. The size is zero just as for a missing
    // level, so only the presence of a value tells the two apart.
    auto colors = A::TexGetLevelColors(p.pixels, p.w, p.h, kBorder, 1, size);
    ASSERT_TRUE(colors);
    EXPECT_TRUE(colors->empty());
    EXPECT_EQ(size, Vector2Int(0, 0));
}

// A picture past the reader's side holds no level, however it is drawn.
TEST(TexLevel, APictureLargerThanTheBoundHoldsNoLevel) {
    for (const auto& [w, h] :
         {std::pair{A::kTexLevelMaxSide + 1, 4}, std::pair{4, A::kTexLevelMaxSide + 1}}) {
        std::vector<eng::Color> pixels(size_t(w) * size_t(h), kBorder);
        Vector2Int size{-1, -1};
        EXPECT_FALSE(A::TexGetLevelColors(pixels, w, h, kBorder, 1, size)) << w << " x " << h;
        EXPECT_EQ(size, Vector2Int(0, 0));
    }
    std::vector<eng::Color> fits(size_t(A::kTexLevelMaxSide) * 4, kBorder);
    Vector2Int size;
    EXPECT_TRUE(A::TexGetLevelColors(fits, A::kTexLevelMaxSide, 4, kBorder, 1, size));
}

TEST(TexLevel, ReadsATexturesPixelsInTheEnginesOrder) {
    Picture p = Draw({"      ", "##### ", "#xo.# ", "##### "});
    eng::Texture tex(p.w, p.h);
    // Row 0 of the texture is the bottom one, as in the drawn block, so the index y * w + x needs
    // no flip.
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) tex.SetPixel(x, y, p.pixels[size_t(y * p.w + x)]);
    Vector2Int size;
    auto colors = A::TexGetLevelColors(tex, kBorder, 1, size);
    ASSERT_TRUE(colors);
    EXPECT_EQ(Text(*colors, size), (std::vector<std::string>{"xo."}));
}

TEST(TexLevel, TileCornerFlags) {
    // Each case is a 3 × 3 block; the tile looked at is the centre (1, 1). Flags: body, LF, RF, RB, LB.
    // Tile y grows downwards, so LF's neighbours (−1, 0), (−1, 1), (0, 1) are left, lower-left and below.
    struct Case {
        const char* what;
        std::vector<std::string> block;
        // True joins tiles with round corners, false with bevels. In these cases an empty cell
        // gets a corner flag when both edge neighbours are filled, and a bevel needs the diagonal
        // one as well. A filled cell gets it from one edge neighbour, or from the diagonal alone
        // when round. A right neighbour borders both RF and RB, so it sets both.
        bool isCorner;
        // A cell with no flag set is left out of the list altogether, so flags is not looked at
        // when this is false.
        bool hasTile;
        std::array<bool, 5> flags;
    } cases[] = {
        {"isolated filled, bevel", {"...", ".x.", "..."}, false, true, {true, false, false, false, false}},
        {"isolated filled, round", {"...", ".x.", "..."}, true, true, {true, false, false, false, false}},
        {"empty, three LF neighbours, bevel",
         {"...", "x..", "xx."},
         false,
         true,
         {false, true, false, false, false}},
        {"empty, two LF edges only, bevel", {"...", "x..", ".x."}, false, false, {}},
        {"empty, two LF edges only, round",
         {"...", "x..", ".x."},
         true,
         true,
         {false, true, false, false, false}},
        {"empty, left and diagonal, round", {"...", "x..", "x.."}, true, false, {}},
        {"filled, diagonal only, round",
         {"...", ".x.", "x.."},
         true,
         true,
         {true, true, false, false, false}},
        {"filled, diagonal only, bevel",
         {"...", ".x.", "x.."},
         false,
         true,
         {true, false, false, false, false}},
        {"filled, right edge, bevel", {"...", ".xx", "..."}, false, true, {true, false, true, true, false}},
        {"filled inside a full block", {"xxx", "xxx", "xxx"}, false, true, {true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        Picture p = Draw(c.block);
        std::vector<LevelTile> tiles = A::TexGetTiles(p.pixels, {3, 3}, kEmpty, c.isCorner);
        // The list holds only cells that have something to show, so the centre is searched for by
        // position, and null means it got no tile.
        const LevelTile* centre = nullptr;
        for (const LevelTile& t : tiles)
            if (t.pos == Vector2Int(1, 1)) centre = &t;
        ASSERT_EQ(centre != nullptr, c.hasTile) << c.what;
        if (centre) {
            EXPECT_EQ(centre->actives, c.flags) << c.what;
        }
    }
}

TEST(TexLevel, TilesComeRowByRowFromTheTopAndAnEmptyBlockHasNone) {
    Picture p = Draw({"x.x", "...", ".x."});
    // Round joins can give empty cells tiles too, but here no empty cell has two filled neighbours
    // meeting at a corner. The centre, for one, has only the cell below it filled. Just the three
    // filled cells remain.
    std::vector<LevelTile> tiles = A::TexGetTiles(p.pixels, {3, 3}, kEmpty, true);
    std::vector<Vector2Int> at;
    for (const LevelTile& t : tiles) at.push_back(t.pos);
    EXPECT_EQ(at, (std::vector<Vector2Int>{{0, 0}, {2, 0}, {1, 2}}));
    EXPECT_TRUE(A::TexGetTiles({}, {0, 0}, kEmpty, true).empty());
    Picture blank = Draw({"...", "..."});
    EXPECT_TRUE(A::TexGetTiles(blank.pixels, {3, 2}, kEmpty, false).empty());
}
