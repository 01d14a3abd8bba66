#include "engine/render/RenderList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"

namespace eng {

namespace {

struct Plane {
    float a, b, c, d;
};

// The six planes of a view-projection matrix (normals pointing inwards).
void ExtractPlanes(const Matrix4x4& m, Plane out[6]) {
    auto row = [&](int r) { return Vector4{m.at(r, 0), m.at(r, 1), m.at(r, 2), m.at(r, 3)}; };
    Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    // A point is in view when its clip x, y and z lie between -w and w. The first plane is w + x
    // >= 0, the second w - x >= 0, and so on for y and z.
    Vector4 ps[6] = {{r3.x + r0.x, r3.y + r0.y, r3.z + r0.z, r3.w + r0.w},
                     {r3.x - r0.x, r3.y - r0.y, r3.z - r0.z, r3.w - r0.w},
                     {r3.x + r1.x, r3.y + r1.y, r3.z + r1.z, r3.w + r1.w},
                     {r3.x - r1.x, r3.y - r1.y, r3.z - r1.z, r3.w - r1.w},
                     {r3.x + r2.x, r3.y + r2.y, r3.z + r2.z, r3.w + r2.w},
                     {r3.x - r2.x, r3.y - r2.y, r3.z - r2.z, r3.w - r2.w}};
    for (int i = 0; i < 6; ++i) {
        float len = std::sqrt(ps[i].x * ps[i].x + ps[i].y * ps[i].y + ps[i].z * ps[i].z);
        // Avoids dividing by zero when a degenerate matrix gives a plane without a normal.
        if (len < 1e-12f) len = 1;
        out[i] = {ps[i].x / len, ps[i].y / len, ps[i].z / len, ps[i].w / len};
    }
}

// Conservative test of a box (centre and half extents in world space).
bool BoxVisible(const Plane planes[6], Vector3 c, Vector3 e) {
    for (int i = 0; i < 6; ++i) {
        const Plane& p = planes[i];
        float r = e.x * std::fabs(p.a) + e.y * std::fabs(p.b) + e.z * std::fabs(p.c);
        // Outside one plane is enough to reject. A box near a frustum corner may pass although it
        // is out of view, which costs a draw but never loses an object.
        if (p.a * c.x + p.b * c.y + p.c * c.z + p.d < -r) return false;
    }
    return true;
}

uint64_t Mix(uint64_t h, uint64_t v) {
    return (h ^ (v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2)));
}

// Objects with equal keys sort next to each other and can share a draw. Colour and emission are
// left out because they travel with each instance. The key contains addresses, so the order of
// opaque states can differ between runs.
uint64_t StateKey(const Mesh* mesh, uint32_t sub, const Material& m) {
    uint64_t h = reinterpret_cast<uintptr_t>(mesh);
    h = Mix(h, sub);
    h = Mix(h, reinterpret_cast<uintptr_t>(m.mainTexture.get()));
    // The blend mode fits in the low 8 bits, so the lit flag above it cannot overlap.
    h = Mix(h, uint64_t(m.blend) | (uint64_t(m.lit()) << 8));
    h = Mix(h, uint64_t(std::lround(m.cutoff * 1000)));
    return h;
}

std::shared_ptr<Material>& ShadowMaterial() {
    // One material serves all shadows; each shadow's opacity comes in through its instance colour.
    static std::shared_ptr<Material> m = [] {
        auto mat = Material::Create(Color(0, 0, 0, 1), BlendMode::Fade, "Unlit");
        mat->mainTexture = RenderList::BlobTexture();
        mat->renderQueueOverride = kQueueTransparent - 10;  // before other blended things
        return mat;
    }();
    return m;
}

}  // namespace

const std::shared_ptr<Texture>& RenderList::BlobTexture() {
    static std::shared_ptr<Texture> t = [] {
        const int n = 64;
        auto tex = std::make_shared<Texture>(n, n);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // Samples at pixel centres, mapped to -1..1: column 0 gives -0.984 and column 63
                // gives 0.984, so the disc is symmetric.
                float dx = (float(x) + 0.5f) / n * 2 - 1, dy = (float(y) + 0.5f) / n * 2 - 1;
                float d = std::sqrt(dx * dx + dy * dy);
                float a = std::clamp(1 - d, 0.0f, 1.0f);
                // A smoothstep from rim to centre: alpha is 0.5 halfway out, 0.156 at three
                // quarters, and 0 at the rim and in the corners.
                tex->SetPixel(x, y, {0, 0, 0, a * a * (3 - 2 * a)});
            }
        return tex;
    }();
    return t;
}

namespace {

// Levels of detail of the curved built-in meshes. A sphere of 24 segments strays from its circle by
// under 1 % of its radius, one of 12 by 3.4 %, one of 8 by 7.6 %: on a radius of under 16 pixels
// (12 segments) or 6 pixels (8) the difference stays within half a pixel, and the smooth normals hide
// the facets. Crowds and props far down the track are drawn with a fraction of the triangles.
constexpr float kLod1Pixels = 16, kLod2Pixels = 6;

struct CurvedLods {
    const Mesh* levels[3][3];  // sphere, capsule, cylinder; detail 0..2
    CurvedLods() {
        const PrimitiveType types[3] = {PrimitiveType::Sphere, PrimitiveType::Capsule,
                                        PrimitiveType::Cylinder};
        for (int t = 0; t < 3; ++t)
            for (int l = 0; l < 3; ++l) levels[t][l] = Mesh::PrimitiveLod(types[t], l).get();
    }
    // The mesh to draw for `mesh` at a projected radius of `pixels`.
    const Mesh* For(const Mesh* mesh, float pixels) const {
        // Matches by address, so an edited copy from MeshFilter::mesh() keeps its own shape. The
        // limits are exclusive: 16 pixels still gets full detail, 6 gets level 1 and 5 gets level
        // 2.
        for (const auto& t : levels)
            if (t[0] == mesh) return pixels < kLod2Pixels ? t[2] : pixels < kLod1Pixels ? t[1] : t[0];
        return mesh;
    }
};

}  // namespace

void RenderList::Build(const Camera& camera) {
    items_.clear();
    stats_ = {};
    Plane planes[6];
    ExtractPlanes(camera.viewProjection(), planes);
    Vector3 camPos = camera.transform().position(), camFwd = camera.transform().forward();
    static const CurvedLods lods;
    // Pixels per world unit at distance 1 (perspective cameras; orthographic ones keep full detail).
    const float pixelsAtOne =
        camera.orthographic
            ? 0.0f
            : float(camera.pixelHeight()) / (2.0f * std::tan(camera.fieldOfView * 0.5f * math::kDeg2Rad));

    auto add = [&](const Mesh* mesh, uint32_t sub, const Material& mat, const Matrix4x4& model,
                   Vector3 centre, Color tint) {
        Item it;
        it.key = StateKey(mesh, sub, mat);
        it.depth = Vector3::Dot(centre - camPos, camFwd);
        it.queue = mat.renderQueue();
        it.mesh = mesh;
        it.subMesh = sub;
        it.material = &mat;
        it.instance = {model, mat.color * tint, mat.emission()};
        items_.push_back(it);
    };

    for (MeshRenderer* r : ActiveMeshRenderers()) {
        if (!(camera.cullingMask & (1 << r->gameObject().layer())) || r->layoutFade <= 0) continue;
        MeshFilter* f = r->GetComponent<MeshFilter>();
        const Mesh* mesh = f ? f->sharedMesh().get() : nullptr;
        if (!mesh || mesh->indices.empty()) continue;
        ++stats_.renderers;
        Matrix4x4 model = r->transform().localToWorldMatrix();
        const MeshBounds& b = mesh->bounds();
        Vector3 c = model.MultiplyPoint3x4(b.center);
        Vector3 e{std::fabs(model.m[0][0]) * b.extents.x + std::fabs(model.m[1][0]) * b.extents.y +
                      std::fabs(model.m[2][0]) * b.extents.z,
                  std::fabs(model.m[0][1]) * b.extents.x + std::fabs(model.m[1][1]) * b.extents.y +
                      std::fabs(model.m[2][1]) * b.extents.z,
                  std::fabs(model.m[0][2]) * b.extents.x + std::fabs(model.m[1][2]) * b.extents.y +
                      std::fabs(model.m[2][2]) * b.extents.z};
        if (!BoxVisible(planes, c, e)) {
            ++stats_.culled;
            continue;
        }
        ++stats_.visible;
        if (pixelsAtOne > 0) {
            const float depth = Vector3::Dot(c - camPos, camFwd);
            if (depth > camera.nearClipPlane) mesh = lods.For(mesh, e.magnitude() / depth * pixelsAtOne);
        }
        const auto& mats = r->sharedMaterials();
        uint32_t subs = std::max<uint32_t>(1, uint32_t(mesh->subMeshes.size()));
        for (uint32_t s = 0; s < subs; ++s) {
            const Material& m = *mats[std::min<size_t>(s, mats.size() - 1)];
            add(mesh, s, m, model, c, Color::white());
        }
    }
    if (World::Exists()) {
        static const std::shared_ptr<Mesh> quad = Mesh::Primitive(PrimitiveType::Quad);
        const Material& shadow = *ShadowMaterial();
        for (BlobShadow* s : World::Get().FindObjectsOfType<BlobShadow>()) {
            if (!s->enabled()) continue;
            Vector3 p = s->transform().position();
            p.y += s->offsetY;
            float d = s->radius * 2;
            Matrix4x4 model = Matrix4x4::TRS(p, Quaternion::Euler(90, 0, 0), {d, d, 1});
            if (!BoxVisible(planes, p, {s->radius, 0.01f, s->radius})) continue;
            add(quad.get(), 0, shadow, model, p, Color(1, 1, 1, s->opacity));
        }
    }

    // Opaque by queue then state (so equal states become one instanced draw); blended back to front.
    order_.resize(items_.size());
    for (uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
    std::sort(order_.begin(), order_.end(), [&](uint32_t a, uint32_t b) {
        const Item& x = items_[a];
        const Item& y = items_[b];
        if (x.queue != y.queue) return x.queue < y.queue;
        if (x.queue >= 2500) {
            if (x.depth != y.depth) return x.depth > y.depth;
            return a < b;
        }
        if (x.key != y.key) return x.key < y.key;
        return a < b;
    });
    instances_.clear();
    batches_.clear();
    for (uint32_t idx : order_) {
        const Item& it = items_[idx];
        bool join = !batches_.empty() && batches_.back().mesh == it.mesh &&
                    batches_.back().subMesh == it.subMesh && batches_.back().queue == it.queue &&
                    StateKey(batches_.back().mesh, batches_.back().subMesh, *it.material) == it.key &&
                    batches_.back().texture == it.material->mainTexture.get() &&
                    batches_.back().blend == it.material->blend && batches_.back().lit == it.material->lit();
        if (!join) {
            const Material& m = *it.material;
            batches_.push_back({it.mesh, it.subMesh, m.mainTexture.get(), m.blend, m.cutoff, m.lit(),
                                m.blend == BlendMode::Additive, it.queue, uint32_t(instances_.size()), 0});
        }
        instances_.push_back(it.instance);
        ++batches_.back().instanceCount;
        const auto& sm = it.mesh->subMeshes;
        stats_.triangles +=
            int((it.subMesh < sm.size() ? sm[it.subMesh].count : it.mesh->indices.size()) / 3);
    }
    stats_.drawCalls = int(batches_.size());
}

void RenderList::BuildWorldTexts(DrawList2D& out) {
    if (!World::Exists()) return;
    Font& font = Font::Default();
    for (TextMesh* t : ActiveTextMeshes()) {
        if (t->destroyPending() || t->text.empty() || t->layoutFade <= 0) continue;
        const TextLayout& l = t->layout();
        Vector2 o = t->blockOrigin();
        Matrix4x4 m = t->transform().localToWorldMatrix();
        for (const GlyphQuad& q : l.quads()) {
            Color c = font.isPlaceholder() ? Color(1, 0, 1, t->color.a) : q.color * t->color;
            c.a *= t->layoutFade;
            out.AddQuad(m, {o.x + q.x0, o.y + q.y0}, {o.x + q.x1, o.y + q.y1}, {q.u0, q.v0}, {q.u1, q.v1}, c,
                        font.atlas().get(), font.isPlaceholder() ? UiShade::Texture : UiShade::Sdf,
                        q.bold ? 0.4f : 0.5f, q.shear);
        }
    }
}

}  // namespace eng
