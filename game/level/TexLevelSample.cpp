#include "game/level/TexLevelSample.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/level/SampleCaption.h"
#include "game/level/SampleFraming.h"
#include "game/main/A.h"
#include "game/toolkit/Msh.h"

namespace game {

namespace {

using eng::Vector2;
using eng::Vector3;

/// Steps of a rounded quarter.
constexpr int kArcSteps = 6;
/// The most levels the sample reads (a sheet with more shows the first ones).
constexpr int kMaxLevels = 32;

/// Appends a prism over the polygon poly (ground coordinates x, z; star-shaped from its first point) from
/// height 0 to h, wound clockwise from outside.
void AddPrism(std::vector<Vector2> poly, float h, Msh::Vs& vs, Msh::Ts& ts) {
    float area = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vector2 a = poly[i], b = poly[(i + 1) % poly.size()];
        area += a.x * b.y - b.x * a.y;
    }
    if (area > 0) std::reverse(poly.begin() + 1, poly.end());  // make it clockwise seen from above
    const uint32_t base = uint32_t(vs.size()), n = uint32_t(poly.size());
    for (const Vector2& p : poly) vs.push_back({p.x, 0, p.y});
    for (const Vector2& p : poly) vs.push_back({p.x, h, p.y});
    for (uint32_t i = 1; i + 1 < n; ++i) {
        ts.insert(ts.end(), {base + n, base + n + i, base + n + i + 1});  // top
        ts.insert(ts.end(), {base, base + i + 1, base + i});              // bottom
    }
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t j = (i + 1) % n;
        ts.insert(ts.end(), {base + i, base + j, base + n + i, base + j, base + n + j, base + n + i});
    }
}

/// The arc of radius 0.5 about o from the direction of a to the direction of b (a quarter turn).
void AddArc(Vector2 o, Vector2 a, Vector2 b, std::vector<Vector2>& out) {
    const float a0 = std::atan2(a.y, a.x), a1 = std::atan2(b.y, b.x);
    float d = a1 - a0;
    if (d > 3.14159265f) d -= 6.2831853f;
    if (d < -3.14159265f) d += 6.2831853f;
    for (int i = 0; i <= kArcSteps; ++i) {
        const float t = a0 + d * float(i) / kArcSteps;
        out.push_back({o.x + 0.5f * std::cos(t), o.y + 0.5f * std::sin(t)});
    }
}

}  // namespace

namespace {

/// The prisms of one tile whose centre is at the origin, for its flags: every tile with the same flags
/// has the same shape, so each shape is made once and moved into place.
struct TileShape {
    Msh::Vs vs;
    Msh::Ts ts;
};

TileShape MakeTileShape(const std::array<bool, 5>& actives, bool isRound, float height) {
    // Corner points of LF, RF, RB, LB from the tile's centre on the ground: tile y grows towards −z.
    static const Vector2 kCorner[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    TileShape shape;
    const Vector2 o{0, 0};
    for (int c = 0; c < 4; ++c) {
        const Vector2 k = kCorner[c], cx{o.x + k.x, o.y}, cz{o.x, o.y + k.y}, corner{o.x + k.x, o.y + k.y};
        const bool flag = actives[size_t(c) + 1];
        std::vector<Vector2> poly;
        if (actives[0] && flag) {
            poly = {o, cx, corner, cz};
        } else if (actives[0]) {
            poly = {o};
            if (isRound)
                AddArc(o, {k.x, 0}, {0, k.y}, poly);
            else
                poly.insert(poly.end(), {cx, cz});
        } else if (flag) {
            poly = {corner};
            if (isRound)
                AddArc(o, {0, k.y}, {k.x, 0}, poly);
            else
                poly.insert(poly.end(), {cz, cx});
        } else {
            continue;
        }
        AddPrism(poly, height, shape.vs, shape.ts);
    }
    return shape;
}

}  // namespace

void TexLevelSample::TilesMesh(eng::Mesh& mesh, const std::vector<LevelTile>& tiles, bool isRound,
                               float height) {
    std::array<std::optional<TileShape>, 32> shapes;  // by the tile's five flags
    Msh::Vs vs;
    Msh::Ts ts;
    for (const LevelTile& t : tiles) {
        size_t key = 0;
        for (size_t f = 0; f < t.actives.size(); ++f) key |= size_t(t.actives[f]) << f;
        std::optional<TileShape>& shape = shapes[key];
        if (!shape) shape = MakeTileShape(t.actives, isRound, height);
        const Vector3 at{float(t.pos.x) + 0.5f, 0, -float(t.pos.y) - 0.5f};
        const uint32_t base = uint32_t(vs.size());
        for (const Vector3& v : shape->vs) vs.push_back(v + at);
        for (uint32_t i : shape->ts) ts.push_back(base + i);
    }
    Msh::VsTsRn2(mesh, vs, ts);
}

void TexLevelSample::Start() {
    std::shared_ptr<eng::Texture> tex = eng::Texture::Load(texture);
    // Read every level first, then lay them out: one row per level, rounded on the left, bevelled on the
    // right, the first level furthest away.
    struct Read {
        std::vector<eng::Color> pixels;
        eng::Vector2Int size;
    };
    std::vector<Read> levels;
    int missing = 0, widest = 1, tooLarge = 0;
    const bool fits = A::TexLevelPictureFits(tex->width(), tex->height());
    size_t cells = 0;
    for (int level = 1; fits && level <= kMaxLevels; ++level) {
        Read r;
        std::optional<std::vector<eng::Color>> pixels = A::TexGetLevelColors(*tex, borderCol, level, r.size);
        if (!pixels) {
            missing = level;
            break;
        }
        // The meshes grow with the cells: past the bound the rest of the sheet is not built.
        cells += size_t(r.size.x) * size_t(r.size.y);
        if (cells > kMaxCells) {
            tooLarge = level;
            break;
        }
        r.pixels = std::move(*pixels);
        widest = std::max(widest, r.size.x);
        levels.push_back(std::move(r));
    }
    levelCount = int(levels.size());
    float z = 0;
    for (int i = 0; i < levelCount; ++i) {
        const Read& r = levels[size_t(i)];
        for (bool isRound : {true, false}) {
            eng::SceneObject& o = eng::SceneObject::Create(
                "Level " + std::to_string(i + 1) + (isRound ? " rounded" : " bevelled"), &transform());
            o.transform().localPosition({isRound ? 0.0f : float(widest) + gap, 0, z});
            std::shared_ptr<eng::Mesh> mesh;
            Msh::Init(mesh, o);
            TilesMesh(*mesh, A::TexGetTiles(r.pixels, r.size, emptyCol, isRound), isRound, tileHeight);
            if (!colors.empty())
                o.GetComponent<eng::MeshRenderer>()->material().color = colors[size_t(i) % colors.size()];
        }
        z -= float(r.size.y) + gap;
    }
    // Level rows lie on z + gap .. 0 (each row from −height to 0 of its own).
    FrameBox(transform().position() + Vector3{0, 0, z + gap},
             transform().position() + Vector3{2 * float(widest) + gap, tileHeight, 0}, 60, 1.2f);
    std::string status = std::to_string(levelCount) + " levels read from " + texture + ".png";
    if (tex->isPlaceholder()) status = "the texture " + texture + " could not be loaded";
    if (!fits)
        status = "the texture " + texture + " is " + std::to_string(tex->width()) + " x " +
                 std::to_string(tex->height()) + " texels, larger than " +
                 std::to_string(A::kTexLevelMaxSide) + " each way: no level read";
    if (tooLarge)
        status += "; level " + std::to_string(tooLarge) + " would make the levels more than " +
                  std::to_string(kMaxCells) + " cells";
    if (missing) status += "; level " + std::to_string(missing) + " is not in the texture";
    SampleCaption::SetStatus(status + ". Left: rounded corners, right: bevelled.");
}

void TexLevelSample::Bind(eng::TypeBuilder<TexLevelSample>& t) {
    t.field("texture", &TexLevelSample::texture)
        .field("borderCol", &TexLevelSample::borderCol)
        .field("emptyCol", &TexLevelSample::emptyCol)
        .field("colors", &TexLevelSample::colors)
        .field("tileHeight", &TexLevelSample::tileHeight)
        .field("gap", &TexLevelSample::gap);
}

}  // namespace game
