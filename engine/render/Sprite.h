#pragma once
#include <memory>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture.h"

namespace eng {

/// A part of a texture drawn as a flat picture: which texture, which rectangle of it in texels (origin
/// at the bottom-left, as Texture::GetPixel), and the pivot inside that rectangle (0..1 on each axis;
/// (0.5, 0.5) is its centre). A value type: copies share the texture.
struct Sprite {
    std::shared_ptr<Texture> texture;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};

    /// The rectangle as texture coordinates (x, y, width, height in 0..1 of the texture), the form
    /// Image::uvRect takes; (0, 0, 0, 0) without a texture or for an empty texture.
    Vector4 uvRect() const;
    /// The pivot in texels from the rectangle's bottom-left corner.
    Vector2 pivotPixels() const { return {pivot.x * rect.width, pivot.y * rect.height}; }
};

}  // namespace eng
