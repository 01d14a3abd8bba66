#include "game/toolkit/Msh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace {

using eng::Mesh;
using eng::Vector2;
using eng::Vector3;

constexpr float kDeg2Rad = 0.017453292f;

float Cos(float deg) {
    return std::cos(deg * kDeg2Rad);
}
float Sin(float deg) {
    return std::sin(deg * kDeg2Rad);
}

/// The quad pattern's corner k for column c and row r of a grid whose rows are `stride` vertices apart.
uint32_t QuadCorner(int k, int c, int r, int stride) {
    // The two tables turn k (0..5) into a column and row offset, so six calls give the two
    // triangles of one grid cell. With stride 5, cell c = 2, r = 3 and offsets 1 and 1, the index
    // is 3 + 5·4 = 23.
    return uint32_t(c + Msh::UvUArr[k] + stride * (r + Msh::UvVArr[k]));
}

// Clearing comes first, so normals and texture coordinates have to be assigned after this call, as
// the setters below do.
void SetAll(Mesh& mesh, const Msh::Vs& vs, const Msh::Ts& ts) {
    mesh.Clear();
    mesh.vertices = vs;
    mesh.SetTriangles(ts, 0);
}

}  // namespace

// A non-null mesh means setup is done, and go is left alone. Otherwise an existing filter is
// reused and pointed at the new mesh, and the shader is set only on a renderer added here, so one
// already present keeps its own material settings.
void Msh::Init(std::shared_ptr<Mesh>& mesh, eng::SceneObject& go) {
    if (mesh) return;
    mesh = std::make_shared<Mesh>();
    eng::MeshFilter* filter = go.GetComponent<eng::MeshFilter>();
    if (!filter) filter = &go.AddComponent<eng::MeshFilter>();
    filter->sharedMesh(mesh);
    if (!go.GetComponent<eng::MeshRenderer>()) go.AddComponent<eng::MeshRenderer>().shader = "Standard";
}

void Msh::VsTs(Mesh& mesh, const Vs& vs, const Ts& ts) {
    SetAll(mesh, vs, ts);
}

void Msh::VsTsRn(Mesh& mesh, const Vs& vs, const Ts& ts) {
    SetAll(mesh, vs, ts);
    mesh.RecalculateNormals();
}

// Copies a vertex for every index, so no two triangles share one and the recalculated normals stay
// per face: a quad of 4 vertices and 6 indices becomes 6 vertices indexed 0..5. An index outside
// vs throws from at() before the mesh is touched.
void Msh::VsTsRn2(Mesh& mesh, const Vs& vs, const Ts& ts) {
    Vs flat;
    Ts order;
    flat.reserve(ts.size());
    order.reserve(ts.size());
    // The index is taken before the push, so it names the slot the vertex is about to fill.
    for (uint32_t i : ts) order.push_back(uint32_t(flat.size())), flat.push_back(vs.at(i));
    VsTsRn(mesh, flat, order);
}

void Msh::VsTsUv(Mesh& mesh, const Vs& vs, const Ts& ts, const Uv& uv) {
    SetAll(mesh, vs, ts);
    mesh.uv = uv;
}

void Msh::VsTsUvRn(Mesh& mesh, const Vs& vs, const Ts& ts, const Uv& uv) {
    VsTsUv(mesh, vs, ts, uv);
    mesh.RecalculateNormals();
}

// Same unsharing as VsTsRn2, with uv carried along. uv must have an entry for every index used,
// otherwise at() throws and the mesh keeps its old content.
void Msh::VsTsUvRn2(Mesh& mesh, const Vs& vs, const Ts& ts, const Uv& uv) {
    Vs flat;
    Uv flatUv;
    Ts order;
    flat.reserve(ts.size());
    flatUv.reserve(ts.size());
    order.reserve(ts.size());
    for (uint32_t i : ts) {
        order.push_back(uint32_t(flat.size()));
        flat.push_back(vs.at(i));
        flatUv.push_back(uv.at(i));
    }
    VsTsUvRn(mesh, flat, order, flatUv);
}

// ns runs parallel to vs, one normal per vertex, and is stored as given.
void Msh::VsTsNs(Mesh& mesh, const Vs& vs, const Ts& ts, const Vs& ns) {
    SetAll(mesh, vs, ts);
    mesh.normals = ns;
}

void Msh::VsTsNsUv(Mesh& mesh, const Vs& vs, const Ts& ts, const Vs& ns, const Uv& uv) {
    VsTsNs(mesh, vs, ts, ns);
    mesh.uv = uv;
}

// Works in place on the current vertices, so repeated calls accumulate. Scale comes first, then
// rotation, then translation: with scale 2, no rotation and a shift of 1 along x, the point x = 1
// goes to 3, and a second call takes it to 7.
void Msh::UpdTf(Mesh& mesh, const Tf& tf) {
    const eng::Quaternion q = eng::Quaternion::Euler(tf.r);
    for (Vector3& v : mesh.vertices) v = Tf::Rot(q, Vector3::Scale(v, tf.s)) + tf.t;
    for (Vector3& n : mesh.normals) n = Tf::Rot(q, n).normalized();
    // The vertices were edited directly, so the bounds have to be rebuilt and the mesh told of the
    // change.
    mesh.RecalculateBounds();
    mesh.MarkChanged();
}

// Uses 24 vertices rather than 8, because a corner needs a different normal and texture position
// on each of the three faces that meet there. The box is centred on the origin.
void Msh::Box(Mesh& mesh, Vector3 size) {
    const Vector3 h = size * 0.5f;
    // Corner signs per face, in vertex order, with the face normals and texture corners.
    static constexpr int kCorners[6][4][3] = {
        {{-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}, {-1, -1, -1}},
        {{1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1}},
        {{-1, -1, 1}, {-1, -1, -1}, {1, -1, -1}, {1, -1, 1}},
        {{-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}},
        {{-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1}},
        {{1, -1, 1}, {1, 1, 1}, {-1, 1, 1}, {-1, -1, 1}},
    };
    static const Vector3 kNormals[6] = {{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}};
    const float t1 = 1.0f / 3, t2 = 2.0f / 3;
    // The faces unfold into a cross on a grid of 4 columns by 3 rows: −x, −z, +x and +z fill the
    // middle row from left to right, with −y below −z and +y above it.
    const Vector2 kUv[6][4] = {
        {{0, t1}, {0, t2}, {0.25f, t2}, {0.25f, t1}},
        {{0.5f, t1}, {0.5f, t2}, {0.75f, t2}, {0.75f, t1}},
        {{0.25f, 0}, {0.25f, t1}, {0.5f, t1}, {0.5f, 0}},
        {{0.25f, t2}, {0.25f, 1}, {0.5f, 1}, {0.5f, t2}},
        {{0.25f, t1}, {0.25f, t2}, {0.5f, t2}, {0.5f, t1}},
        {{0.75f, t1}, {0.75f, t2}, {1, t2}, {1, t1}},
    };
    Vs vs, ns;
    Uv uv;
    Ts ts;
    for (int f = 0; f < 6; ++f) {
        for (int c = 0; c < 4; ++c) {
            const int* s = kCorners[f][c];
            vs.push_back({s[0] * h.x, s[1] * h.y, s[2] * h.z});
            ns.push_back(kNormals[f]);
            uv.push_back(kUv[f][c]);
        }
        const uint32_t b = uint32_t(f * 4);
        // Both triangles share the diagonal b+1 to b+3. The corner order in the table makes the
        // winding agree with the face normal, so reordering a row there would turn that face
        // inside out.
        ts.insert(ts.end(), {b, b + 1, b + 3, b + 3, b + 1, b + 2});
    }
    VsTsNsUv(mesh, vs, ts, ns, uv);
}

// Each step around the axis owns four vertices: side bottom (4i), side top (4i + 1), bottom cap
// (4i + 2) and top cap (4i + 3). Sides and caps repeat positions because their texture coordinates
// differ: the sides use the lower half of the texture, the caps two discs of radius 0.25 in the
// upper half.
void Msh::Cone(Mesh& mesh, int vertices, float radius1, float radius2, float depth, bool isVertexNormal) {
    const int v = vertices;
    Vs vs(size_t(4 * v + 2));
    Uv uv(vs.size());
    for (int i = 0; i < v; ++i) {
        const float a = 360.0f / float(v) * float(i), c = Cos(a), s = Sin(a);
        const Vector3 bottom{c * radius1, -depth / 2, s * radius1}, top{c * radius2, depth / 2, s * radius2};
        vs[size_t(4 * i)] = vs[size_t(4 * i + 2)] = bottom;
        vs[size_t(4 * i + 1)] = vs[size_t(4 * i + 3)] = top;
        uv[size_t(4 * i)] = {float(i) / float(v), 0};
        uv[size_t(4 * i + 1)] = {float(i) / float(v), 0.5f};
        uv[size_t(4 * i + 2)] = {0.25f * c + 0.75f, 0.75f - 0.25f * s};
        uv[size_t(4 * i + 3)] = {0.25f * c + 0.25f, 0.25f * s + 0.75f};
    }
    if (v > 0) {
        // The last side quad ends on these copies of the first column, where u is 1. Sharing
        // column 0 instead would run the texture backwards across that quad.
        vs[size_t(4 * v)] = vs[0], vs[size_t(4 * v + 1)] = vs[1];  // the texture seam
        uv[size_t(4 * v)] = {1, 0}, uv[size_t(4 * v + 1)] = {1, 0.5f};
    }
    Ts ts;
    // The next column is always 4 further on, so the last step reaches the seam pair: with v = 3,
    // j = 2 uses 12 and 13.
    for (uint32_t j = 0; j < uint32_t(v); ++j)
        ts.insert(ts.end(), {4 * j, 4 * j + 1, 4 * j + 4, 4 * j + 4, 4 * j + 1, 4 * j + 5});
    // The caps are fans from the first rim vertex, v − 2 triangles each: for v = 4 the bottom gets
    // 2, 6, 10 and 2, 10, 14. The top swaps the last two indices so that it faces up. Writing the
    // bound as k + 1 < v avoids unsigned wrap-around for v = 0.
    for (uint32_t k = 1; k + 1 < uint32_t(v); ++k) ts.insert(ts.end(), {2, 4 * k + 2, 4 * k + 6});
    for (uint32_t k = 1; k + 1 < uint32_t(v); ++k) ts.insert(ts.end(), {3, 4 * k + 7, 4 * k + 3});
    if (isVertexNormal)
        VsTsUvRn(mesh, vs, ts, uv);
    else
        VsTsUvRn2(mesh, vs, ts, uv);
}

void Msh::UvSphere(Mesh& mesh, int segments, int rings, float radius, bool isVertexNormal) {
    // Two rings is the coarsest sphere (one ring on the equator and the poles); fewer would index
    // vertices that do not exist.
    rings = std::max(rings, 2);
    const int a = segments + 1;
    Vs vs;
    Uv uv;
    for (int i = 0; i + 1 < rings; ++i) {
        const float phi = -(180.0f / float(rings)) * float(i + 1) - 90;
        for (int j = 0; j <= segments; ++j) {
            const float theta = 360.0f / float(segments) * float(j);
            vs.push_back({Cos(phi) * Cos(theta) * radius, Sin(phi) * radius, Cos(phi) * Sin(theta) * radius});
            uv.push_back({float(j) / float(segments), float(i + 1) / float(rings)});
        }
    }
    const uint32_t b = uint32_t(vs.size());
    for (int s = 0; s < segments; ++s) {
        vs.push_back({0, -radius, 0});
        uv.push_back({(float(s) + 0.5f) / float(segments), 0});
        vs.push_back({0, radius, 0});
        uv.push_back({(float(s) + 0.5f) / float(segments), 1});
    }
    Ts ts;
    for (int i = 0; i + 2 < rings; ++i)
        for (int j = 0; j < segments; ++j)
            for (int k = 0; k < 6; ++k) ts.push_back(QuadCorner(k, j, i, a));
    for (uint32_t s = 0; s < uint32_t(segments); ++s) {
        const uint32_t t = s + uint32_t(a) * uint32_t(rings - 2);
        ts.insert(ts.end(), {b + 2 * s, s, s + 1});
        ts.insert(ts.end(), {b + 2 * s + 1, t + 1, t});
    }
    if (isVertexNormal) {
        Vs ns;
        for (const Vector3& p : vs) ns.push_back(p.normalized());
        VsTsNsUv(mesh, vs, ts, ns, uv);
    } else {
        VsTsUvRn2(mesh, vs, ts, uv);
    }
}

// Returns the index of the edge's midpoint pushed out to radius r, adding it to vs on first use.
// dic must belong to this same vs, since it stores indices into it.
int Msh::GetMidPntIdx(int p1, int p2, std::vector<Vector3>& vs, std::unordered_map<int64_t, int>& dic,
                      float r) {
    const int64_t lo = p1 < p2 ? p1 : p2, hi = p1 < p2 ? p2 : p1;
    // Ordering the ends makes the key independent of direction. Neighbouring triangles walk a
    // shared edge opposite ways, and 5–11 and 11–5 must find the same vertex or the surface would
    // split there.
    const int64_t key = (lo << 32) + hi;
    if (auto it = dic.find(key); it != dic.end()) return it->second;
    const Vector3 mid = (vs.at(size_t(p1)) + vs.at(size_t(p2))) * 0.5f;
    vs.push_back(mid.normalized() * r);
    const int idx = int(vs.size()) - 1;
    dic.emplace(key, idx);
    return idx;
}

// Starts from an icosahedron of 12 vertices and 20 faces, and splits each face into four per pass.
// There are subdivisions − 1 passes, so 1 or less leaves the 20 faces, and 3 gives 320.
void Msh::IcoSphere(Mesh& mesh, int subdivisions, float radius) {
    const float t = 1.618034f;
    Vs vs;
    for (Vector3 p : {Vector3{-1, t, 0}, Vector3{1, t, 0}, Vector3{-1, -t, 0}, Vector3{1, -t, 0},
                      Vector3{0, -1, t}, Vector3{0, 1, t}, Vector3{0, -1, -t}, Vector3{0, 1, -t},
                      Vector3{t, 0, -1}, Vector3{t, 0, 1}, Vector3{-t, 0, -1}, Vector3{-t, 0, 1}})
        vs.push_back(p.normalized() * radius);
    Ts faces{0, 11, 5,  0, 5,  1, 0, 1, 7, 0, 7,  10, 0, 10, 11, 1, 5, 9, 5, 11,
             4, 11, 10, 2, 10, 7, 6, 7, 1, 8, 3,  9,  4, 3,  4,  2, 3, 2, 6, 3,
             6, 8,  3,  8, 9,  4, 9, 5, 2, 4, 11, 6,  2, 10, 8,  6, 7, 9, 8, 1};
    // Kept across passes: vertices are only appended, so stored indices stay valid.
    std::unordered_map<int64_t, int> dic;
    for (int pass = 0; pass < subdivisions - 1; ++pass) {
        Ts next;
        next.reserve(faces.size() * 4);
        for (size_t f = 0; f + 2 < faces.size(); f += 3) {
            const int x = int(faces[f]), y = int(faces[f + 1]), z = int(faces[f + 2]);
            const uint32_t m1 = uint32_t(GetMidPntIdx(x, y, vs, dic, radius));
            const uint32_t m2 = uint32_t(GetMidPntIdx(y, z, vs, dic, radius));
            const uint32_t m3 = uint32_t(GetMidPntIdx(z, x, vs, dic, radius));
            // Three corner triangles and the middle one, all wound like the parent.
            next.insert(next.end(),
                        {uint32_t(x), m1, m3, uint32_t(y), m2, m1, uint32_t(z), m3, m2, m1, m2, m3});
        }
        faces.swap(next);
    }
    Vs ns;
    for (const Vector3& p : vs) ns.push_back(p.normalized());
    VsTsNs(mesh, vs, faces, ns);
}

// Sweeps a circle of minorRadius around the y axis. Both directions store one extra column,
// repeating the start position with a texture coordinate of 1.
void Msh::Torus(Mesh& mesh, int majorSegments, int minorSegments, float majorRadius, float minorRadius,
                bool isVertexNormal) {
    const int m = majorSegments, k = minorSegments;
    Vs vs, ns;
    Uv uv;
    for (int a = 0; a <= m; ++a) {
        const float major = 360.0f / float(m) * float(a);
        // The angle is negated so the tube's cross-section turns with the ring centre, which moves
        // from +x towards +z.
        const eng::Quaternion turn = eng::Quaternion::AngleAxis(-major, Vector3::up());
        for (int i = 0; i <= k; ++i) {
            const float minor = 360.0f / float(k) * float(i);
            const Vector3 p = turn * Vector3{Cos(minor) * minorRadius, Sin(minor) * minorRadius, 0};
            vs.push_back({Cos(major) * majorRadius + p.x, p.y, Sin(major) * majorRadius + p.z});
            ns.push_back(p);
            uv.push_back({float(a) / float(m), float(i) / float(k)});
        }
    }
    // Row length is k + 1 because of the repeated column: with k = 12, at(2, 3) is 29.
    auto at = [k](int a, int j) { return uint32_t(a * (k + 1) + j); };
    Ts ts;
    for (int a = 0; a < m; ++a)
        for (int j = 0; j < k; ++j)
            ts.insert(ts.end(),
                      {at(a, j), at(a, j + 1), at(a + 1, j), at(a + 1, j), at(a, j + 1), at(a + 1, j + 1)});
    if (isVertexNormal)
        VsTsNsUv(mesh, vs, ts, ns, uv);
    else
        VsTsUvRn2(mesh, vs, ts, uv);
}

// staAng is the middle of the arc, not its start: 90 with ang = 60 covers 60 to 120. Arc points
// are stored as bottom and top pairs, even and odd indices. A segment is closed by its chord, a
// sector by two walls meeting at an added centre pair. Needs n ≥ 1.
void Msh::SectorSegment(Mesh& mesh, float r, float h, float dy, float staAng, float ang, int n,
                        bool isSegment) {
    const int e = isSegment ? 0 : 1, cols = n + 1 + e;
    Vs vs;
    for (int i = 0; i <= n; ++i) {
        const float a = staAng - ang / 2 + float(i) * ang / float(n);
        vs.push_back({Cos(a) * r, dy - h / 2, Sin(a) * r});
        vs.push_back({Cos(a) * r, dy + h / 2, Sin(a) * r});
    }
    if (!isSegment) {
        vs.push_back({0, dy - h / 2, 0});
        vs.push_back({0, dy + h / 2, 0});
    }
    Ts ts;
    for (int c = 0; c < cols; ++c) {
        // The last column joins back to column 0. For a sector with n = 4 there are 6 columns, the
        // centre being column 5 (vertices 10 and 11), so the walls 4–5 and 5–0 are the two radii.
        const uint32_t c0 = uint32_t(c), c1 = c + 1 == cols ? 0 : uint32_t(c + 1);
        ts.insert(ts.end(), {2 * c0, 2 * c0 + 1, 2 * c1, 2 * c1, 2 * c0 + 1, 2 * c1 + 1});
    }
    // Both caps fan out from this pair: the centre for a sector, the first arc point for a
    // segment.
    const uint32_t centre = isSegment ? 0 : uint32_t(2 * n + 2);
    for (uint32_t i = 0; i < uint32_t(n); ++i) {
        ts.insert(ts.end(), {centre, 2 * i, 2 * i + 2});
        ts.insert(ts.end(), {centre + 1, 2 * i + 3, 2 * i + 1});
    }
    VsTsRn2(mesh, vs, ts);
}

// Revolves the profile around the y axis, x being the radius and y the height. tf is applied
// before the triangles are built, so the normals are calculated from the transformed shape.
void Msh::RotModel(Mesh& mesh, bool isFill, bool isDisUv, int n, const std::vector<Vector2>& points,
                   const Tf& tf) {
    std::vector<Vector2> profile = points;
    if (isFill && !points.empty()) {
        // Extra points on the axis at the height of each end close the openings with discs.
        profile.insert(profile.begin(), Vector2{0, points.front().y});
        profile.push_back({0, points.back().y});
    }
    const int p = int(profile.size());
    const eng::Quaternion q = eng::Quaternion::Euler(tf.r);
    Vs vs;
    for (int d = 0; d < p; ++d)
        for (int a = 0; a < n; ++a) {
            const float ang = 360.0f / float(n) * float(a);
            const Vector3 local{Cos(ang) * profile[size_t(d)].x, profile[size_t(d)].y,
                                Sin(ang) * profile[size_t(d)].x};
            vs.push_back(Tf::Rot(q, Vector3::Scale(local, tf.s)) + tf.t);
        }
    // Lengths along the profile for the distance-spread v.
    std::vector<float> before(size_t(p > 0 ? p : 1), 0.0f);
    // Running length up to each profile point, measured before tf and including the points isFill
    // adds.
    for (int d = 1; d < p; ++d)
        before[size_t(d)] = before[size_t(d - 1)] + (profile[size_t(d)] - profile[size_t(d - 1)]).magnitude();
    const float total = p > 0 ? before[size_t(p - 1)] : 0;
    Vs flat;
    Uv uv;
    Ts ts;
    for (int d = 0; d + 1 < p; ++d) {
        const float len = before[size_t(d + 1)] - before[size_t(d)];
        for (int a = 0; a < n; ++a)
            for (int k = 0; k < 6; ++k) {
                const int col = a + UvUArr[k], row = d + UvVArr[k];
                ts.push_back(uint32_t(flat.size()));
                // col % n wraps the last column onto the first, while u uses the unwrapped col:
                // with n = 8 and a = 7, column 8 reads vertex 0 of the ring but gets u = 1.
                flat.push_back(vs[size_t(col % n + n * row)]);
                // By distance, v follows the profile length, otherwise the row number: pieces of
                // length 1 and 3 put the middle row at 0.25 or 0.5. A profile of zero length gives
                // 0.
                const float v = isDisUv
                                    ? (total > 0 ? (before[size_t(d)] + len * float(UvVArr[k])) / total : 0)
                                    : float(row) / float(p - 1);
                uv.push_back({float(col) / float(n), v});
            }
    }
    VsTsUvRn(mesh, flat, ts, uv);
}

// Sweeps a rectangle, size.x wide and size.y high, along the points. Fewer than two points leave
// the mesh as it was.
void Msh::Road(Mesh& mesh, bool isLoop, const std::vector<Vector3>& points, Vector3 /*dPos*/, Vector2 size) {
    if (points.size() < 2) return;
    std::vector<Vector3> pts = points;
    if (isLoop) pts.push_back(points.front());
    const size_t count = pts.size();
    // Perpendicular to d in the horizontal plane; slope is dropped, so the road never banks.
    auto right = [](Vector3 d) { return Vector3{d.z, 0, -d.x}; };
    std::vector<Vector3> sides(count);
    Vector3 s{};
    for (size_t i = 0; i < count; ++i) {
        const Vector3 d = i + 1 < count ? pts[i + 1] - pts[i] : pts[i] - pts[i - 1];
        // Blends the previous side with the new direction to soften corners: unit steps along +z
        // and then +x give (1, 0, 0), then about (0.71, 0, −0.71). d keeps its length, so longer
        // pieces pull harder.
        s = (s + right(d)).normalized();
        sides[i] = s;
    }
    if (isLoop) {
        // The first and last points of a loop coincide, so both take one side from the average of
        // the two pieces meeting there; otherwise the ends would not line up.
        const Vector3 avg = (pts[1] - pts[0]) * 0.5f + (pts[count - 1] - pts[count - 2]) * 0.5f;
        sides.front() = sides.back() = right(avg).normalized();
    }
    const float w = size.x / 2, h = size.y / 2;
    const Vector3 up{0, h, 0};
    Vs vs;
    for (size_t i = 0; i < count; ++i) {
        const Vector3 side = sides[i] * w;
        // Corners go round the rectangle, so corner j and (j + 1) % 4 bound one face of the road.
        vs.insert(vs.end(), {pts[i] - side - up, pts[i] - side + up, pts[i] + side + up, pts[i] + side - up});
    }
    Ts ts;
    for (int i = 0; i + 1 < int(count); ++i)
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 6; ++k) ts.push_back(uint32_t((j + UvUArr[k]) % 4 + 4 * (i + UvVArr[k])));
    const uint32_t last = uint32_t(vs.size());
    // End caps on the first and last rectangles, the last one listed in reverse so that it faces
    // the other way.
    ts.insert(ts.end(), {0, 1, 3, 3, 1, 2, last - 1, last - 2, last - 4, last - 4, last - 2, last - 3});
    // Texture coordinates from each index's place in the list: 24 per segment, 6 per side.
    Uv uv;
    Vs flat;
    Ts order;
    for (size_t at = 0; at < ts.size(); ++at) {
        // Depends on the order in which ts was filled: index 31 is segment 1, side 1, k = 1. The
        // caps must stay at the end, or every later index would be assigned to the wrong segment.
        const int segment = int(at / 24), side = int(at % 24) / 6, k = int(at % 6);
        uv.push_back({float(side + UvUArr[k]) * 0.25f, float(segment + UvVArr[k]) / float(count - 1)});
        order.push_back(uint32_t(flat.size()));
        flat.push_back(vs[ts[at]]);
    }
    VsTsUvRn(mesh, flat, order, uv);
}
