// The texture level reader on arbitrary pictures: a level sheet is an image someone drew, so any
// picture must be read without a fault. The input's first two bytes give the picture's width and height
// (1 to 48 each), the third the level asked for; each later byte is one pixel, one of four colours (the
// border, the empty colour, a tile colour, a colour near the border's). The reader may only answer
// "no such level" or hand back an interior that matches its size, whose tiles lie inside it in order.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "game/level/LevelTile.h"
#include "game/main/A.h"

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "TexLevelFuzz: %s\n", what);
    std::abort();
}

const eng::Color kColours[4] = {{1, 0, 0, 1}, {1, 1, 1, 1}, {0, 0, 1, 1}, {1, 0.00001f, 0, 1}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    const int w = data[0] % 48 + 1, h = data[1] % 48 + 1, asked = int(data[2] % 16) - 2;
    std::vector<eng::Color> pixels(size_t(w) * size_t(h), kColours[1]);
    for (size_t i = 3; i < size && i - 3 < pixels.size(); ++i) pixels[i - 3] = kColours[data[i] % 4];
    for (int level : {asked, 1, 2, 3}) {
        eng::Vector2Int cells{-7, -7};
        std::optional<std::vector<eng::Color>> inside =
            game::A::TexGetLevelColors(pixels, w, h, kColours[0], level, cells);
        if (!inside) {
            if (cells != eng::Vector2Int(0, 0)) Fail("a missing level must report size (0, 0)");
            continue;
        }
        if (cells.x < 0 || cells.y < 0 || size_t(cells.x) * size_t(cells.y) != inside->size())
            Fail("the interior does not match its size");
        for (bool isCorner : {false, true}) {
            std::vector<game::LevelTile> tiles = game::A::TexGetTiles(*inside, cells, kColours[1], isCorner);
            for (size_t t = 0; t < tiles.size(); ++t) {
                const eng::Vector2Int p = tiles[t].pos;
                if (p.x < 0 || p.y < 0 || p.x >= cells.x || p.y >= cells.y) Fail("a tile outside the level");
                if (t > 0) {
                    const eng::Vector2Int q = tiles[t - 1].pos;
                    if (q.y > p.y || (q.y == p.y && q.x >= p.x)) Fail("tiles out of row order");
                }
                bool any = false;
                for (bool f : tiles[t].actives) any = any || f;
                if (!any) Fail("a tile without a flag");
            }
        }
    }
    return 0;
}
