/*
 * Turns quads and fans into indexed triangles in three shared arrays. Each shape first books its
 * indices with a batch, then appends its vertices and the indices pointing at them. Fully
 * transparent shapes add nothing.
 */
#include "engine/render/DrawList2D.h"

#include <algorithm>
#include <cmath>

namespace eng {

uint32_t DrawList2D::Pack(Color c) {
    // Red lands in the lowest byte and alpha in the highest, so opaque red packs to 0xFF0000FF. A
    // channel of 0.5 gives 127.5, rounded to 128.
    auto b = [](float v) { return uint32_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return b(c.r) | (b(c.g) << 8) | (b(c.b) << 16) | (b(c.a) << 24);
}

void DrawList2D::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

// Call this before appending the indices, because a new batch starts at the current end of the
// index array. Only the last batch can grow: textures A, B, A make three batches, which preserves
// the drawing order.
void DrawList2D::Use(const Texture* tex, uint32_t indexCount) {
    if (batches_.empty() || batches_.back().texture != tex)
        batches_.push_back({tex, uint32_t(indices_.size()), 0});
    batches_.back().indexCount += indexCount;
}

void DrawList2D::AddQuad(const Vector3 p[4], const Vector2 uv[4], Color color, const Texture* tex,
                         UiShade shade, float threshold) {
    if (color.a <= 0) return;
    Use(tex, 6);
    uint32_t base = uint32_t(vertices_.size());
    uint32_t rgba = Pack(color);
    for (int i = 0; i < 4; ++i) vertices_.push_back({p[i], uv[i], rgba, float(shade), threshold});
    // Indices count from the start of the whole vertex array, not from the batch.
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void DrawList2D::AddQuad(const Matrix4x4& m, Vector2 mn, Vector2 mx, Vector2 uvMin, Vector2 uvMax,
                         Color color, const Texture* tex, UiShade shade, float threshold, float shear) {
    // Shear moves just the top corners sideways, which slants the quad while its bottom edge stays
    // put.
    Vector3 p[4] = {m.MultiplyPoint3x4({mn.x, mn.y, 0}), m.MultiplyPoint3x4({mn.x + shear, mx.y, 0}),
                    m.MultiplyPoint3x4({mx.x + shear, mx.y, 0}), m.MultiplyPoint3x4({mx.x, mn.y, 0})};
    Vector2 uv[4] = {{uvMin.x, uvMin.y}, {uvMin.x, uvMax.y}, {uvMax.x, uvMax.y}, {uvMax.x, uvMin.y}};
    AddQuad(p, uv, color, tex, shade, threshold);
}

void DrawList2D::AddFan(const Matrix4x4& m, Vector2 center, Vector2 centerUv, const Vector2* rim,
                        const Vector2* rimUv, int rimCount, Color color, const Texture* tex) {
    if (rimCount < 2 || color.a <= 0) return;
    // Five rim points give four triangles, or 12 indices. The fan doesn't close itself: a full
    // circle needs its first rim point repeated at the end.
    Use(tex, uint32_t(rimCount - 1) * 3);
    uint32_t base = uint32_t(vertices_.size());
    uint32_t rgba = Pack(color);
    vertices_.push_back({m.MultiplyPoint3x4({center.x, center.y, 0}), centerUv, rgba, 0, 0.5f});
    for (int i = 0; i < rimCount; ++i)
        vertices_.push_back({m.MultiplyPoint3x4({rim[i].x, rim[i].y, 0}), rimUv[i], rgba, 0, 0.5f});
    for (uint32_t i = 0; i + 1 < uint32_t(rimCount); ++i)
        indices_.insert(indices_.end(), {base, base + 1 + i, base + 2 + i});
}

}  // namespace eng
