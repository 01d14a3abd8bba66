/*
 * Turns a sprite's texel rectangle into texture coordinates: 64 texels of a 256-texel width become
 * 0.25.
 */
#include "engine/render/Sprite.h"

namespace eng {

Vector4 Sprite::uvRect() const {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return {0, 0, 0, 0};
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

}  // namespace eng
