/*
 * Paints by signed distance: each shape method builds a distance function and hands it to Fill,
 * the one place that reads and writes texels. Later calls blend over earlier ones, so call order
 * is the stacking order. Finish comes last, applying the texels and returning the same shared
 * texture the canvas still holds.
 */
#include "game/social/PixelCanvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

PixelCanvas::PixelCanvas(int size) : tex_(std::make_shared<eng::Texture>(size, size)), size_(size) {}

void PixelCanvas::Fill(const std::function<float(float, float)>& distance, eng::Color color) {
    const float texel = 1.0f / float(size_);
    for (int y = 0; y < size_; ++y)
        for (int x = 0; x < size_; ++x) {
            // Samples the texel's centre and turns the distance into texels, so the soft edge
            // stays one texel wide at each picture size.
            float d = distance((float(x) + 0.5f) * texel, (float(y) + 0.5f) * texel) / texel;
            // Half a texel inside gives full cover, the outline itself 0.5, and half a texel
            // outside none.
            float cover = std::clamp(0.5f - d, 0.0f, 1.0f) * color.a;
            if (cover <= 0) continue;
            eng::Color under = tex_->GetPixel(x, y);
            float a = cover + under.a * (1 - cover);
            auto mix = [&](float top, float bottom) {
                return a > 0 ? (top * cover + bottom * under.a * (1 - cover)) / a : 0.0f;
            };
            // Colours are weighted by their own alpha and divided by the result's, so painting
            // over an empty texel keeps the pure top colour instead of darkening it.
            tex_->SetPixel(x, y, {mix(color.r, under.r), mix(color.g, under.g), mix(color.b, under.b), a});
        }
}

void PixelCanvas::Disc(float cx, float cy, float r, eng::Color color) {
    Fill([=](float x, float y) { return std::hypot(x - cx, y - cy) - r; }, color);
}

void PixelCanvas::Ellipse(float cx, float cy, float rx, float ry, eng::Color color) {
    // Scaled-circle distance: exact enough for the soft edge at these small sizes.
    float k = std::min(rx, ry);
    Fill([=](float x, float y) { return (std::hypot((x - cx) / rx, (y - cy) / ry) - 1) * k; }, color);
}

void PixelCanvas::Capsule(float ax, float ay, float bx, float by, float r, eng::Color color) {
    Fill(
        [=](float x, float y) {
            float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
            float len2 = dx * dx + dy * dy;
            // Position of the nearest point along the stroke, 0 to 1; the clamp makes the round
            // ends, and a zero-length stroke becomes a disc.
            float h = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0.0f;
            return std::hypot(px - dx * h, py - dy * h) - r;
        },
        color);
}

void PixelCanvas::Arc(float cx, float cy, float r, float w, float a0, float a1, eng::Color color) {
    const float toRad = std::numbers::pi_v<float> / 180;
    float ax = cx + r * std::cos(a0 * toRad), ay = cy + r * std::sin(a0 * toRad);
    float bx = cx + r * std::cos(a1 * toRad), by = cy + r * std::sin(a1 * toRad);
    Fill(
        [=](float x, float y) {
            // atan2 gives -180 to 180, so the angle is lifted by full turns to reach a0: with an
            // arc from 200 to 340, -90 becomes 270 and falls inside.
            float angle = std::atan2(y - cy, x - cx) / toRad;
            while (angle < a0) angle += 360;
            if (angle <= a1) return std::abs(std::hypot(x - cx, y - cy) - r) - w;
            // Beyond the sweep the nearer end point counts, which rounds both ends.
            return std::min(std::hypot(x - ax, y - ay), std::hypot(x - bx, y - by)) - w;
        },
        color);
}

void PixelCanvas::LowerHalfDisc(float cx, float cy, float r, eng::Color color) {
    Fill([=](float x, float y) { return std::max(std::hypot(x - cx, y - cy) - r, y - cy); }, color);
}

void PixelCanvas::Heart(float cx, float cy, float size, eng::Color color) {
    // Two lobes and a point: the union of two discs and a rotated square.
    float s = size / 2;
    Fill(
        [=](float x, float y) {
            float u = (x - cx) / s, v = (y - cy) / s;
            float lobes = std::min(std::hypot(u + 0.45f, v - 0.25f), std::hypot(u - 0.45f, v - 0.25f)) - 0.5f;
            // 0.7071 is 1/sqrt(2), turning the diamond's |u| + |v| into a true distance from its
            // sides.
            float point = (std::abs(u) + std::abs(v + 0.2f)) * 0.7071f - 0.62f;
            return std::min(lobes, point) * s;
        },
        color);
}

void PixelCanvas::Box(float x0, float y0, float x1, float y1, float round, eng::Color color) {
    // The half sizes are shrunk by the radius that the distance later subtracts, so the outer size
    // holds: 0.2 to 0.8 with round 0.1 gives hx 0.2.
    float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, hx = (x1 - x0) / 2 - round, hy = (y1 - y0) / 2 - round;
    Fill(
        [=](float x, float y) {
            float qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
            return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) -
                   round;
        },
        color);
}

std::shared_ptr<eng::Texture> PixelCanvas::Finish() {
    tex_->Apply();
    return tex_;
}

}  // namespace game
