// The texture level reader of the facade A: finding a level's rectangle by its border colour, reading its
// interior and turning the pixels into tiles with corner flags.
#include <algorithm>
#include <optional>
#include <vector>

#include "engine/render/Texture.h"
#include "game/level/LevelTile.h"
#include "game/main/A.h"

namespace game {

namespace {

/// The engine's colour comparison: equal when the squared distance of the components is below 1e-10.
bool SameCol(const eng::Color& a, const eng::Color& b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

// The colours of a block in pixel order (rows from the bottom up), by index: a vector of colours, or a
// texture's own bytes read texel by texel (no copy of the picture as floats).
struct ColorList {
    const std::vector<eng::Color>& colors;
    eng::Color operator()(size_t i) const { return colors.at(i); }
};
struct TextureTexels {
    const eng::Texture& tex;
    eng::Color operator()(size_t i) const {
        return tex.GetPixel(int(i % size_t(tex.width())), int(i / size_t(tex.width())));
    }
};

template <class Texels>
eng::Vector2Int RectSize(int x, int y, int w, int h, const Texels& at) {
    const eng::Color c = at(size_t(A::TexGetIdx(x, y, w, h)));
    int rw = 0, rh = 0;
    while (x + rw < w && SameCol(at(size_t(A::TexGetIdx(x + rw, y, w, h))), c)) ++rw;
    while (y + rh < h && SameCol(at(size_t(A::TexGetIdx(x, y + rh, w, h))), c)) ++rh;
    return {rw, rh};
}

/// The interior block of an outline rw × rh whose top-left pixel is tile (x, y) of the w × h block.
template <class Texels>
std::vector<eng::Color> Interior(const Texels& at, int w, int h, int x, int y, int rw, int rh) {
    const int iw = std::max(rw - 2, 0), ih = std::max(rh - 2, 0);
    std::vector<eng::Color> out;
    out.reserve(size_t(iw) * size_t(ih));
    const int bottom = h - y - rh + 1;  // texture row of the interior's bottom row, counted from the bottom
    for (int row = 0; row < ih; ++row)
        for (int col = 0; col < iw; ++col) out.push_back(at(size_t((bottom + row) * w + x + 1 + col)));
    return out;
}

template <class Texels>
std::optional<std::vector<eng::Color>> LevelColors(const Texels& at, int w, int h, eng::Color borderCol,
                                                   int level, eng::Vector2Int& size) {
    size = {0, 0};
    if (h <= 1 || w <= 0) return std::nullopt;
    int found = 0;
    // Every step moves right or down by at least one pixel, so the scan ends after at most w × h steps.
    for (int y = 1; y < h;) {
        int bandHeight = 0;
        for (int x = 0; x < w;) {
            if (!SameCol(at(size_t(A::TexGetIdx(x, y, w, h))), borderCol)) {
                ++x;
                continue;
            }
            const eng::Vector2Int r = RectSize(x, y, w, h, at);
            if (bandHeight == 0) bandHeight = r.y;
            if (++found == level) {
                // An outline of one or two pixels has no inside: an empty level rather than a negative size.
                size = {std::max(r.x - 2, 0), std::max(r.y - 2, 0)};
                return Interior(at, w, h, x, y, r.x, r.y);
            }
            x += r.x + 1;
        }
        y += bandHeight == 0 ? 1 : bandHeight + 1;
    }
    return std::nullopt;
}

}  // namespace

bool A::TexLevelPictureFits(int w, int h) {
    return w >= 0 && h >= 0 && w <= kTexLevelMaxSide && h <= kTexLevelMaxSide;
}

std::optional<std::vector<eng::Color>> A::TexGetLevelColors(const eng::Texture& tex, eng::Color borderCol,
                                                            int level, eng::Vector2Int& size) {
    size = {0, 0};
    if (!TexLevelPictureFits(tex.width(), tex.height())) return std::nullopt;
    return LevelColors(TextureTexels{tex}, tex.width(), tex.height(), borderCol, level, size);
}

std::optional<std::vector<eng::Color>> A::TexGetLevelColors(const std::vector<eng::Color>& pixels, int w,
                                                            int h, eng::Color borderCol, int level,
                                                            eng::Vector2Int& size) {
    size = {0, 0};
    if (!TexLevelPictureFits(w, h)) return std::nullopt;
    return LevelColors(ColorList{pixels}, w, h, borderCol, level, size);
}

eng::Vector2Int A::TexGetRectSize(int x, int y, int w, int h, const std::vector<eng::Color>& colors) {
    return RectSize(x, y, w, h, ColorList{colors});
}

std::vector<LevelTile> A::TexGetTiles(const std::vector<eng::Color>& colors, eng::Vector2Int size,
                                      eng::Color emptyCol, bool isCorner) {
    const int w = size.x, h = size.y;
    auto filled = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h &&
               !SameCol(colors.at(size_t(TexGetIdx(x, y, w, h))), emptyCol);
    };
    // Corners LF, RF, RB, LB: edge neighbour b, diagonal d, edge neighbour g (tile offsets).
    static constexpr int kCorner[4][3][2] = {
        {{-1, 0}, {-1, 1}, {0, 1}},
        {{0, 1}, {1, 1}, {1, 0}},
        {{1, 0}, {1, -1}, {0, -1}},
        {{0, -1}, {-1, -1}, {-1, 0}},
    };
    std::vector<LevelTile> tiles;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::array<bool, 5> a{};
            a[0] = filled(x, y);
            for (int c = 0; c < 4; ++c) {
                const bool b = filled(x + kCorner[c][0][0], y + kCorner[c][0][1]);
                const bool d = filled(x + kCorner[c][1][0], y + kCorner[c][1][1]);
                const bool g = filled(x + kCorner[c][2][0], y + kCorner[c][2][1]);
                a[size_t(c) + 1] =
                    isCorner ? (a[0] ? (b || d || g) : (b && g)) : (a[0] ? (b || g) : (b && d && g));
            }
            if (std::find(a.begin(), a.end(), true) != a.end()) tiles.emplace_back(eng::Vector2Int{x, y}, a);
        }
    return tiles;
}

}  // namespace game
