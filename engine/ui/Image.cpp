/*
 * Turns an image's settings into a quad or a triangle fan inside its rect. The texture is loaded
 * when first asked for and again when the path differs from the one last loaded; SetTexture
 * updates both paths together to keep its own texture in place. Populate fits the rect to the
 * aspect ratio first, then chooses the shape, and takes texture coordinates from the fitted rect,
 * so a partial fill crops the picture instead of squeezing it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Registry.h"
#include "engine/math/MathUtil.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/RectTransform.h"

namespace eng {

// Members are listed by hand, so a new field must be added here or copies get its default. Copying
// texture_ with loadedPath_ lets the copy share the texture without loading it again.
Image::Image(const Image& o)
    : Graphic(o),
      texturePath(o.texturePath),
      uvRect(o.uvRect),
      type(o.type),
      fillMethod(o.fillMethod),
      fillOrigin(o.fillOrigin),
      fillAmount(o.fillAmount),
      fillClockwise(o.fillClockwise),
      preserveAspect(o.preserveAspect),
      texture_(o.texture_),
      loadedPath_(o.loadedPath_) {}

const std::shared_ptr<Texture>& Image::texture() {
    if (texturePath != loadedPath_) {
        texture_ = texturePath.empty() ? nullptr : Texture::Load(texturePath);
        // Recorded whatever Load returned, so a path is tried once and not on every draw.
        loadedPath_ = texturePath;
    }
    return texture_;
}

void Image::SetTexture(std::shared_ptr<Texture> tex) {
    texture_ = std::move(tex);
    uvRect = {0, 0, 1, 1};
    // Making both paths equal stops texture() from seeing a change and replacing this texture with
    // a loaded one.
    texturePath = loadedPath_ = texture_ ? texture_->path() : "";
}

void Image::SetTexture(std::shared_ptr<Texture> tex, float x, float y, float w, float h) {
    SetTexture(std::move(tex));
    // Without a usable size the division is skipped and uvRect stays at the whole texture set by
    // the call above.
    if (texture_ && texture_->width() > 0 && texture_->height() > 0) {
        float tw = float(texture_->width()), th = float(texture_->height());
        // In a 256 by 128 texture, the texels 64, 32, 64, 32 give 0.25 for all four values.
        uvRect = {x / tw, y / th, w / tw, h / th};
    }
}

namespace {

// Point where the ray from the rect's centre at angle a (radians, 0 = +x, counter-clockwise) leaves it.
Vector2 RimPoint(const Rect& r, float a) {
    Vector2 c = r.center();
    float dx = std::cos(a), dy = std::sin(a);
    float hx = r.width * 0.5f, hy = r.height * 0.5f;
    float tx = std::fabs(dx) > 1e-6f ? hx / std::fabs(dx) : 1e30f;
    float ty = std::fabs(dy) > 1e-6f ? hy / std::fabs(dy) : 1e30f;
    // The nearer edge is where the ray leaves. In a 100 by 50 rect at 45 degrees, tx is about 70.7
    // and ty about 35.4, so the ray ends on the top edge, 25 right of the centre.
    float t = std::min(tx, ty);
    return {c.x + dx * t, c.y + dy * t};
}

}  // namespace

void Image::Populate(DrawList2D& list, const Matrix4x4& m, Color tint) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    const Texture* tex = texture().get();
    if (preserveAspect && tex && tex->height() > 0 && r.height > 0) {
        // Aspect of the part shown, not the whole texture: half the width of a 256 by 128 texture
        // gives 1.
        float aspect = (float(tex->width()) * uvRect.z) / (float(tex->height()) * uvRect.w);
        if (r.width / r.height > aspect) {
            // A 200 by 100 rect with aspect 1 shrinks to width 100 and moves 50 to the right,
            // staying centred.
            float w = r.height * aspect;
            r = {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
        } else {
            float h = r.width / aspect;
            r = {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
        }
    }
    Color c = drawColor(tint);
    Vector2 uv0{uvRect.x, uvRect.y}, uv1{uvRect.x + uvRect.z, uvRect.y + uvRect.w};
    auto uvAt = [&](Vector2 p) {
        float u = r.width != 0 ? (p.x - r.x) / r.width : 0, v = r.height != 0 ? (p.y - r.y) / r.height : 0;
        return Vector2{uv0.x + (uv1.x - uv0.x) * u, uv0.y + (uv1.y - uv0.y) * v};
    };
    if (type == ImageType::Simple || fillAmount >= 1) {
        list.AddQuad(m, {r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}, uv0, uv1, c, tex);
        return;
    }
    float f = math::Clamp01(fillAmount);
    if (f <= 0) return;
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        Vector2 mn{r.xMin(), r.yMin()}, mx{r.xMax(), r.yMax()};
        int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        // Origin 0 keeps the low edge and any other value the high edge: at f = 0.25 a width of
        // 100 keeps 0..25 or 75..100.
        if (fillOrigin == 0)
            mx[axis] = mn[axis] + (mx[axis] - mn[axis]) * f;
        else
            mn[axis] = mx[axis] - (mx[axis] - mn[axis]) * f;
        list.AddQuad(m, mn, mx, uvAt(mn), uvAt(mx), c, tex);
        return;
    }
    // Radial: a fan from the centre, sweeping from the origin side.
    static const float starts[4] = {-math::kPi / 2, 0, math::kPi / 2, math::kPi};
    // The clamp keeps an out-of-range fillOrigin from indexing outside the table.
    float start = starts[std::clamp(fillOrigin, 0, 3)];
    float sweep = 2 * math::kPi * f * (fillClockwise ? -1.0f : 1.0f);
    constexpr int kSteps = 48;
    // f = 0.5 gives 25 points, or 24 segments of 7.5 degrees. Here f is below 1, so at most 49
    // points go into arrays of 50; the minimum of 2 keeps steps - 1 from being zero.
    int steps = std::max(2, int(std::ceil(kSteps * f)) + 1);
    Vector2 rim[kSteps + 2], rimUv[kSteps + 2];
    for (int i = 0; i < steps; ++i) {
        rim[i] = RimPoint(r, start + sweep * float(i) / float(steps - 1));
        rimUv[i] = uvAt(rim[i]);
    }
    list.AddFan(m, r.center(), uvAt(r.center()), rim, rimUv, steps, c, tex);
}

void Image::Bind(TypeBuilder<Image>& t) {
    t.field("texture", &Image::texturePath)
        .field("uvRect", &Image::uvRect)
        .field("imageType", &Image::type)
        .field("fillMethod", &Image::fillMethod)
        .field("fillOrigin", &Image::fillOrigin)
        .field("fillAmount", &Image::fillAmount)
        .field("fillClockwise", &Image::fillClockwise)
        .field("preserveAspect", &Image::preserveAspect);
}

}  // namespace eng
