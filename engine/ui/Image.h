#pragma once
#include <memory>
#include <string>

#include "engine/math/Vector4.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace eng {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

/// A coloured, optionally textured rectangle. A filled image shows only `fillAmount` (0..1) of
/// itself: from the left (fillOrigin 0) or right (1) for Horizontal, bottom (0) or top (1) for
/// Vertical, or a clockwise (or counter-clockwise) sweep starting at the bottom (0), right (1), top (2)
/// or left (3) for Radial360.
class Image : public Graphic {
public:
    Image() = default;
    Image(const Image& o);

    /// Texture path under assets/textures; empty draws a plain colour.
    std::string texturePath;
    /// Part of the texture shown: x, y, width, height in 0..1.
    Vector4 uvRect{0, 0, 1, 1};
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    /// Keeps the texture's aspect ratio inside the rect.
    bool preserveAspect = false;

    /// The texture drawn (the placeholder when the file is missing), or nullptr for a plain colour.
    const std::shared_ptr<Texture>& texture();
    /// Sets a texture made in code and the part of it to show (texels; default the whole texture).
    void SetTexture(std::shared_ptr<Texture> tex);
    void SetTexture(std::shared_ptr<Texture> tex, float x, float y, float w, float h);

    void Populate(DrawList2D& list, const Matrix4x4& m, Color tint) override;
    static void Bind(TypeBuilder<Image>& t);

private:
    std::shared_ptr<Texture> texture_;
    std::string loadedPath_;
};

}  // namespace eng
