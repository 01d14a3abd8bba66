/*
 * Draws scene objects into a texture on the CPU. Collect turns a renderer's mesh into triangles
 * holding both view and world positions; Render then frames them by their bounds, fills them
 * against a depth buffer at twice the wanted size and averages the result down. Bounds and scale
 * come from the complete triangle list, so collecting has to finish before drawing starts. With no
 * triangles, the gradient alone goes through the averaging step.
 */
#include "engine/render/Snapshot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace eng {

namespace {

// Pictures are drawn at twice their size and averaged down, which smooths the edges.
constexpr int kSupersample = 2;

struct ViewVertex {
    Vector3 view;   // right, up, depth along the view
    Vector3 world;  // for the face normal
};

struct Triangle {
    ViewVertex v[3];
    Color color;
};

// Projects by dot products alone, with no camera position; Render centres the subject later by
// subtracting the middle of its bounds.
struct Basis {
    Vector3 right, up, forward;
    Vector3 ToView(Vector3 p) const {
        return {Vector3::Dot(p, right), Vector3::Dot(p, up), Vector3::Dot(p, forward)};
    }
};

// Builds perpendicular unit axes around the view direction. A near-zero direction falls back to
// looking along -z, and a nearly vertical one (|y| above 0.99) takes z as its helper up, since the
// cross product with y would shrink towards zero there.
Basis MakeBasis(Vector3 viewDirection) {
    Basis b;
    b.forward = viewDirection.normalized();
    if (b.forward.sqrMagnitude() < 1e-12f) b.forward = {0, 0, -1};
    Vector3 worldUp = std::abs(b.forward.y) > 0.99f ? Vector3{0, 0, 1} : Vector3{0, 1, 0};
    b.right = Vector3::Cross(worldUp, b.forward).normalized();
    b.up = Vector3::Cross(b.forward, b.right);
    return b;
}

// Appends one renderer's triangles in its shared material's colour. An index past the vertices
// ends the mesh, leaving the triangles already appended in place.
void Collect(const MeshRenderer& ren, const Basis& basis, std::vector<Triangle>& out) {
    if (!ren.enabled()) return;
    const MeshFilter* filter = ren.gameObject().GetComponent<MeshFilter>();
    std::shared_ptr<Mesh> mesh = filter ? filter->sharedMesh() : nullptr;
    if (!mesh) return;
    const Material& mat = *ren.sharedMaterial();
    if (mat.blend == BlendMode::Additive || mat.color.a < 0.5f) return;  // glows and glass stay out
    const Matrix4x4 m = ren.transform().localToWorldMatrix();
    std::vector<ViewVertex> verts(mesh->vertices.size());
    for (size_t i = 0; i < verts.size(); ++i) {
        verts[i].world = m.MultiplyPoint3x4(mesh->vertices[i]);
        verts[i].view = basis.ToView(verts[i].world);
    }
    for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
        Triangle t;
        for (int k = 0; k < 3; ++k) {
            uint32_t index = mesh->indices[i + size_t(k)];
            if (index >= verts.size()) return;
            t.v[k] = verts[index];
        }
        t.color = mat.color;
        out.push_back(t);
    }
}

// Twice the signed area of the triangle a, b, p: (0,0), (4,0), (0,3) give 4 * 3 - 0 * 0 = 12. The
// sign tells which side of a-b the point lies on.
float Edge(float ax, float ay, float bx, float by, float px, float py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

}  // namespace

std::shared_ptr<Texture> Snapshot::Render(const SceneObject& root, const SnapshotSettings& s,
                                          const std::vector<const SceneObject*>& extra) {
    const int w = std::max(1, s.width) * kSupersample, h = std::max(1, s.height) * kSupersample;
    const Basis basis = MakeBasis(s.viewDirection);
    std::vector<Triangle> tris;
    for (const MeshRenderer* ren : root.GetComponentsInChildren<MeshRenderer>(false))
        Collect(*ren, basis, tris);
    // Collect still drops disabled renderers here. One already found under root adds equal depths,
    // which the depth test ignores.
    for (const SceneObject* o : extra)
        if (o)
            for (const MeshRenderer* ren : o->GetComponentsInChildren<MeshRenderer>(true))
                Collect(*ren, basis, tris);

    std::vector<Color> color(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        Color row = Color::Lerp(s.bottom, s.top, (float(y) + 0.5f) / float(h));
        std::fill(color.begin() + ptrdiff_t(y) * w, color.begin() + ptrdiff_t(y + 1) * w, row);
    }
    if (!tris.empty()) {
        float minX = std::numeric_limits<float>::max(), minY = minX, maxX = -minX, maxY = -minX;
        for (const Triangle& t : tris)
            for (const ViewVertex& v : t.v) {
                minX = std::min(minX, v.view.x), maxX = std::max(maxX, v.view.x);
                minY = std::min(minY, v.view.y), maxY = std::max(maxY, v.view.y);
            }
        // Half the visible span, with the margin on both sides. A subject whose larger extent is 2
        // gives 1.24 at margin 0.12; a 256-sample short side then gives a scale of about 103, so
        // it covers some 206 samples. The 1e-4 floor keeps a single point from dividing by zero.
        const float half = std::max({maxX - minX, maxY - minY, 1e-4f}) * 0.5f * (1 + 2 * s.margin);
        const float scale = std::min(float(w), float(h)) * 0.5f / half;
        const float cx = (minX + maxX) * 0.5f, cy = (minY + maxY) * 0.5f;
        const Vector3 toLight = (s.lightDirection * -1.0f).normalized();
        std::vector<float> depth(color.size(), std::numeric_limits<float>::max());
        for (const Triangle& t : tris) {
            float px[3], py[3];
            for (int k = 0; k < 3; ++k) {
                px[k] = (t.v[k].view.x - cx) * scale + float(w) * 0.5f;
                py[k] = (t.v[k].view.y - cy) * scale + float(h) * 0.5f;
            }
            const float area = Edge(px[0], py[0], px[1], py[1], px[2], py[2]);
            if (std::abs(area) < 1e-6f) continue;
            Vector3 n = Vector3::Cross(t.v[1].world - t.v[0].world, t.v[2].world - t.v[0].world).normalized();
            // Both windings are drawn, so a back face would otherwise be lit from its hidden side.
            if (Vector3::Dot(n, basis.forward) > 0) n = n * -1.0f;  // the side facing the camera
            const float lit = s.ambient + (1 - s.ambient) * std::max(0.0f, Vector3::Dot(n, toLight));
            const Color shaded{t.color.r * lit, t.color.g * lit, t.color.b * lit, 1};
            const int x0 = std::max(0, int(std::floor(std::min({px[0], px[1], px[2]}))));
            const int x1 = std::min(w - 1, int(std::ceil(std::max({px[0], px[1], px[2]}))));
            const int y0 = std::max(0, int(std::floor(std::min({py[0], py[1], py[2]}))));
            const int y1 = std::min(h - 1, int(std::ceil(std::max({py[0], py[1], py[2]}))));
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) {
                    const float qx = float(x) + 0.5f, qy = float(y) + 0.5f;
                    // Dividing by the signed area makes the weights positive inside the triangle
                    // for either winding. A weight of zero passes the test below, so samples
                    // exactly on an edge are drawn.
                    float b0 = Edge(px[1], py[1], px[2], py[2], qx, qy) / area;
                    float b1 = Edge(px[2], py[2], px[0], py[0], qx, qy) / area;
                    float b2 = 1 - b0 - b1;
                    if (b0 < 0 || b1 < 0 || b2 < 0) continue;
                    const float z = b0 * t.v[0].view.z + b1 * t.v[1].view.z + b2 * t.v[2].view.z;
                    const size_t at = size_t(y) * size_t(w) + size_t(x);
                    // Smaller depth is nearer; on a tie the triangle drawn first stays.
                    if (z >= depth[at]) continue;
                    depth[at] = z;
                    color[at] = shaded;
                }
        }
    }
    auto tex = std::make_shared<Texture>(s.width, s.height);
    // Each of the four samples weighs 0.25, so an outline pixel with two covered samples is half
    // subject, half backdrop.
    const float share = 1.0f / float(kSupersample * kSupersample);
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) {
            Color sum{0, 0, 0, 0};
            for (int j = 0; j < kSupersample; ++j)
                for (int i = 0; i < kSupersample; ++i) {
                    const Color& c =
                        color[size_t(y * kSupersample + j) * size_t(w) + size_t(x * kSupersample + i)];
                    sum = {sum.r + c.r * share, sum.g + c.g * share, sum.b + c.b * share,
                           sum.a + c.a * share};
                }
            tex->SetPixel(x, y, sum);
        }
    tex->Apply();
    return tex;
}

}  // namespace eng
