#pragma once
#include <functional>
#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace game {

/// A small painter of flat, anti-aliased shapes onto a square texture, for the pictures the game draws
/// in code instead of shipping image files (emoji, avatars). Coordinates run 0..1 across the picture
/// with y up; each shape is blended over what is already painted.
class PixelCanvas {
public:
    /// A transparent picture of size x size texels.
    explicit PixelCanvas(int size);

    /// Paints every texel whose signed distance (in picture units, negative inside) is below 0, with
    /// a one-texel soft edge.
    void Fill(const std::function<float(float x, float y)>& distance, eng::Color color);
    void Disc(float cx, float cy, float r, eng::Color color);
    void Ellipse(float cx, float cy, float rx, float ry, eng::Color color);
    /// A stroke from (ax, ay) to (bx, by) with round ends, `r` thick on each side.
    void Capsule(float ax, float ay, float bx, float by, float r, eng::Color color);
    /// A ring of radius r and half thickness w from angle a0 to a1 (degrees, counter-clockwise from +x).
    void Arc(float cx, float cy, float r, float w, float a0, float a1, eng::Color color);
    /// The lower half of a disc (an open laughing mouth).
    void LowerHalfDisc(float cx, float cy, float r, eng::Color color);
    /// A heart centred on (cx, cy), `size` wide.
    void Heart(float cx, float cy, float size, eng::Color color);
    /// An axis-aligned box with rounded corners of radius `round`.
    void Box(float x0, float y0, float x1, float y1, float round, eng::Color color);

    /// The finished picture (bilinear), published to the renderer.
    std::shared_ptr<eng::Texture> Finish();

private:
    std::shared_ptr<eng::Texture> tex_;
    int size_;
};

}  // namespace game
