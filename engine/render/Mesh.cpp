/*
 * Builds the primitive shapes as indexed triangle lists and keeps a mesh's derived data up to
 * date. The builders append vertices and indices, partly through Lathe and Disc, then call Finish,
 * which spans one sub-mesh over all indices, computes the bounds and stamps a version. Primitive
 * and PrimitiveLod keep built meshes in static tables, and IsPrimitive recognises those by
 * address. The tables are filled without a lock, so first uses must not overlap across threads.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

#include "engine/math/MathUtil.h"

namespace eng {

namespace {

// Shared by all meshes. It starts at 1, the version of a newly constructed mesh, so the first
// number handed out is 2.
std::atomic<uint64_t> g_meshVersion{1};

// Grows the three arrays together so they stay equally long, and returns the new vertex's index
// for use in triangles.
uint32_t AddVertex(Mesh& m, Vector3 p, Vector3 n, Vector2 uv) {
    m.vertices.push_back(p);
    m.normals.push_back(n);
    m.uv.push_back(uv);
    return uint32_t(m.vertices.size() - 1);
}

// Must run after the last index is added, because the sub-mesh takes its count from the index list
// as it stands.
void Finish(Mesh& m, std::string name) {
    m.name = std::move(name);
    m.subMeshes = {{0, uint32_t(m.indices.size())}};
    m.RecalculateBounds();
    m.MarkChanged();
}

// A ring-and-segment surface of revolution around y: profile gives (radius, y, normal radius, normal y, v).
struct ProfilePoint {
    float radius, y, nr, ny, v;
};

// The profile must run from low y to high y, since a descending one would turn the triangles
// inward. Segments must be at least 1, as the angle is divided by it.
void Lathe(Mesh& m, const std::vector<ProfilePoint>& profile, int segments) {
    uint32_t base = uint32_t(m.vertices.size());
    for (const ProfilePoint& p : profile) {
        // One vertex more than there are segments: the last repeats the first position but has u =
        // 1, so the texture does not run backwards across the seam.
        for (int s = 0; s <= segments; ++s) {
            float a = 2 * math::kPi * float(s) / float(segments);
            float c = std::cos(a), sn = std::sin(a);
            AddVertex(m, {c * p.radius, p.y, sn * p.radius}, Vector3{c * p.nr, p.ny, sn * p.nr}.normalized(),
                      {float(s) / float(segments), p.v});
        }
    }
    uint32_t row = uint32_t(segments + 1);
    // Written as r + 1 < size because size - 1 would wrap around for an empty profile. With 24
    // segments a row is 25 vertices, so the first cell gives triangles 0, 25, 1 and 1, 25, 26.
    for (uint32_t r = 0; r + 1 < profile.size(); ++r) {
        for (uint32_t s = 0; s < uint32_t(segments); ++s) {
            uint32_t a = base + r * row + s, b = a + row;
            // Outward-facing, clockwise seen from outside (left-handed frame, front faces clockwise).
            m.indices.insert(m.indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    }
}

// A triangle fan with its own rim vertices: they need normals along y, while the side wall's
// vertices at the same positions point outward.
void Disc(Mesh& m, float y, float radius, bool up, int segments) {
    uint32_t centre = AddVertex(m, {0, y, 0}, {0, up ? 1.0f : -1.0f, 0}, {0.5f, 0.5f});
    for (int s = 0; s <= segments; ++s) {
        float a = 2 * math::kPi * float(s) / float(segments);
        AddVertex(m, {std::cos(a) * radius, y, std::sin(a) * radius}, {0, up ? 1.0f : -1.0f, 0},
                  {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    for (uint32_t s = 0; s < uint32_t(segments); ++s) {
        uint32_t a = centre + 1 + s;
        // The order flips with the side so that each cap is clockwise seen from its own outside.
        if (up)
            m.indices.insert(m.indices.end(), {centre, a + 1, a});
        else
            m.indices.insert(m.indices.end(), {centre, a, a + 1});
    }
}

}  // namespace

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    uv.clear();
    colors.clear();
    indices.clear();
    subMeshes.clear();
    bounds_ = {};
    MarkChanged();
}

// Unpacks the index list into one list per sub-mesh, swaps one and packs them again. With
// sub-meshes of 6 and 3 indices, replacing the first by 3 indices moves the second's start from 6
// to 3. Existing ranges must lie within indices, as they are not checked.
void Mesh::SetTriangles(const std::vector<uint32_t>& tris, int subMesh) {
    if (subMesh < 0) return;
    // Slots skipped over are created empty: setting sub-mesh 2 on a mesh with none leaves 0 and 1
    // with a count of 0.
    std::vector<std::vector<uint32_t>> lists(std::max<size_t>(subMeshes.size(), size_t(subMesh) + 1));
    for (size_t i = 0; i < subMeshes.size(); ++i)
        lists[i].assign(indices.begin() + subMeshes[i].start,
                        indices.begin() + subMeshes[i].start + subMeshes[i].count);
    // Copied before indices is cleared, so passing the mesh's own index list works.
    lists[size_t(subMesh)] = tris;
    indices.clear();
    subMeshes.clear();
    for (auto& l : lists) {
        subMeshes.push_back({uint32_t(indices.size()), uint32_t(l.size())});
        indices.insert(indices.end(), l.begin(), l.end());
    }
    // The bounds come from the vertices, so these should be filled before the triangles are set.
    RecalculateBounds();
    MarkChanged();
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3{});
    // An incomplete triple at the end is ignored, and a triangle with an index out of range is
    // skipped below.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        // Clockwise winding is the front in our left-handed frame.
        Vector3 n = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        // The cross product is added unnormalised: its length is twice the triangle's area, so
        // larger faces weigh more. Right-angled legs of 1 and 1 add length 1, legs of 2 and 2 add
        // length 4.
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (Vector3& n : normals) n = n.normalized();
    MarkChanged();
}

// Does not stamp a new version; callers that changed data do that themselves.
void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds_ = {};
        return;
    }
    Vector3 lo = vertices[0], hi = vertices[0];
    for (const Vector3& v : vertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    // Centre and half size: x from -1 to 3 gives centre 1 and extent 2.
    bounds_ = {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

void Mesh::MarkChanged() {
    // fetch_add returns the old value, hence the + 1. A copied mesh keeps its source's number
    // until it is stamped itself.
    version_ = g_meshVersion.fetch_add(1) + 1;
}

Mesh Mesh::CreateCube() {
    Mesh m;
    // Each face: normal, and two axes u, v spanning it such that u x v points along the normal for
    // a clockwise (front) winding in the left-handed frame.
    struct Face {
        Vector3 n, u, v;
    };
    const std::array<Face, 6> faces{{{{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
                                     {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
                                     {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                                     {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                                     {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
                                     {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}}}};
    for (const Face& f : faces) {
        Vector3 c = f.n * 0.5f;
        // Each face gets its own four vertices, 24 in all, so that normals stay flat and the
        // texture covers every face.
        uint32_t b = AddVertex(m, c - f.u * 0.5f - f.v * 0.5f, f.n, {0, 0});
        AddVertex(m, c - f.u * 0.5f + f.v * 0.5f, f.n, {0, 1});
        AddVertex(m, c + f.u * 0.5f + f.v * 0.5f, f.n, {1, 1});
        AddVertex(m, c + f.u * 0.5f - f.v * 0.5f, f.n, {1, 0});
        m.indices.insert(m.indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    Finish(m, "Cube");
    return m;
}

Mesh Mesh::CreateSphere(int segments, int rings) {
    Mesh m;
    std::vector<ProfilePoint> profile;
    for (int r = 0; r <= rings; ++r) {
        // Latitude runs from the bottom pole to the top; with 16 rings, r = 8 is the equator at
        // radius 0.5. Rings must be at least 1.
        float phi = -math::kPi / 2 + math::kPi * float(r) / float(rings);
        float c = std::cos(phi), s = std::sin(phi);
        profile.push_back({0.5f * c, 0.5f * s, c, s, float(r) / float(rings)});
    }
    Lathe(m, profile, segments);
    Finish(m, "Sphere");
    return m;
}

Mesh Mesh::CreateCapsule(int segments, int capRings) {
    Mesh m;
    std::vector<ProfilePoint> profile;
    for (int r = 0; r <= capRings; ++r) {  // bottom hemisphere
        float phi = -math::kPi / 2 + math::kPi / 2 * float(r) / float(capRings);
        float c = std::cos(phi), s = std::sin(phi);
        profile.push_back({0.5f * c, -0.5f + 0.5f * s, c, s, 0.25f * float(r) / float(capRings)});
    }
    // This starts with a second equator row at y = 0.5. Lathe joins it to the bottom's last row at
    // y = -0.5, which forms the straight side, with v going from 0.25 to 0.75.
    for (int r = 0; r <= capRings; ++r) {  // top hemisphere
        float phi = math::kPi / 2 * float(r) / float(capRings);
        float c = std::cos(phi), s = std::sin(phi);
        profile.push_back({0.5f * c, 0.5f + 0.5f * s, c, s, 0.75f + 0.25f * float(r) / float(capRings)});
    }
    Lathe(m, profile, segments);
    Finish(m, "Capsule");
    return m;
}

Mesh Mesh::CreateCylinder(int segments) {
    Mesh m;
    // Two profile points with horizontal normals make the open side wall; the discs then close it.
    Lathe(m, {{0.5f, -1, 1, 0, 0}, {0.5f, 1, 1, 0, 1}}, segments);
    Disc(m, 1, 0.5f, true, segments);
    Disc(m, -1, 0.5f, false, segments);
    Finish(m, "Cylinder");
    return m;
}

Mesh Mesh::CreatePlane() {
    Mesh m;
    const int n = 10;
    for (int z = 0; z <= n; ++z)
        for (int x = 0; x <= n; ++x)
            AddVertex(m, {-5.0f + float(x), 0, -5.0f + float(z)}, {0, 1, 0}, {float(x) / n, float(z) / n});
    for (uint32_t z = 0; z < uint32_t(n); ++z) {
        for (uint32_t x = 0; x < uint32_t(n); ++x) {
            // Rows hold 11 vertices, so b is a's neighbour in z: the first cell gives 0, 11, 1 and
            // 1, 11, 12.
            uint32_t a = z * (n + 1) + x, b = a + n + 1;
            m.indices.insert(m.indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    }
    Finish(m, "Plane");
    return m;
}

Mesh Mesh::CreateQuad() {
    Mesh m;
    AddVertex(m, {-0.5f, -0.5f, 0}, {0, 0, -1}, {0, 0});
    AddVertex(m, {-0.5f, 0.5f, 0}, {0, 0, -1}, {0, 1});
    AddVertex(m, {0.5f, 0.5f, 0}, {0, 0, -1}, {1, 1});
    AddVertex(m, {0.5f, -0.5f, 0}, {0, 0, -1}, {1, 0});
    m.indices = {0, 1, 2, 0, 2, 3};
    Finish(m, "Quad");
    return m;
}

std::shared_ptr<Mesh> Mesh::Primitive(PrimitiveType type) {
    // Indexed by the enum value, so a new primitive type needs a larger table here and in
    // PrimitiveLod, and a case below, or its slot stays null.
    static std::array<std::shared_ptr<Mesh>, 6> cache;
    auto& slot = cache[size_t(type)];
    if (!slot) {
        switch (type) {
            case PrimitiveType::Sphere:
                slot = std::make_shared<Mesh>(CreateSphere());
                break;
            case PrimitiveType::Capsule:
                slot = std::make_shared<Mesh>(CreateCapsule());
                break;
            case PrimitiveType::Cylinder:
                slot = std::make_shared<Mesh>(CreateCylinder());
                break;
            case PrimitiveType::Cube:
                slot = std::make_shared<Mesh>(CreateCube());
                break;
            case PrimitiveType::Plane:
                slot = std::make_shared<Mesh>(CreatePlane());
                break;
            case PrimitiveType::Quad:
                slot = std::make_shared<Mesh>(CreateQuad());
                break;
        }
    }
    return slot;
}

std::shared_ptr<Mesh> Mesh::PrimitiveLod(PrimitiveType type, int level) {
    static std::array<std::array<std::shared_ptr<Mesh>, 3>, 6> cache;
    const bool curved =
        type == PrimitiveType::Sphere || type == PrimitiveType::Capsule || type == PrimitiveType::Cylinder;
    if (!curved || level <= 0) return Primitive(type);
    level = std::min(level, 2);
    auto& slot = cache[size_t(type)][size_t(level)];
    if (!slot) {
        // Integer division: level 2 gives a sphere 8 segments and 16 / 3 = 5 rings, and a capsule
        // 8 / 3 = 2 rings per cap.
        const int div = level + 1;  // 24 segments: 12, then 8
        switch (type) {
            case PrimitiveType::Sphere:
                slot = std::make_shared<Mesh>(CreateSphere(24 / div, 16 / div));
                break;
            case PrimitiveType::Capsule:
                slot = std::make_shared<Mesh>(CreateCapsule(24 / div, 8 / div));
                break;
            default:
                slot = std::make_shared<Mesh>(CreateCylinder(24 / div));
                break;
        }
    }
    return slot;
}

// Compares addresses, so a copy of a primitive is not recognised. The search builds the shapes it
// passes that do not exist yet. Flat shapes match at level 0, and type and level stay untouched on
// false.
bool Mesh::IsPrimitive(const Mesh* mesh, PrimitiveType& type, int& level) {
    for (PrimitiveType t : {PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Cylinder,
                            PrimitiveType::Cube, PrimitiveType::Plane, PrimitiveType::Quad})
        for (int l = 0; l < 3; ++l)
            if (PrimitiveLod(t, l).get() == mesh) {
                type = t;
                level = l;
                return true;
            }
    return false;
}

// The match is exact and case-sensitive: "Cube" is found, "cube" gives nullptr.
std::shared_ptr<Mesh> Mesh::PrimitiveByName(std::string_view name) {
    static const std::pair<const char*, PrimitiveType> names[] = {
        {"Sphere", PrimitiveType::Sphere},     {"Capsule", PrimitiveType::Capsule},
        {"Cylinder", PrimitiveType::Cylinder}, {"Cube", PrimitiveType::Cube},
        {"Plane", PrimitiveType::Plane},       {"Quad", PrimitiveType::Quad}};
    for (auto& [n, t] : names)
        if (name == n) return Primitive(t);
    return nullptr;
}

}  // namespace eng
