#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {

/// Axis-aligned box of a mesh (centre and half extents). Named apart from the physics layer's Bounds
/// (minimum and maximum), which a file may need beside it.
struct MeshBounds {
    Vector3 center{};
    Vector3 extents{};
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
};

/// The engine's built-in meshes, each of unit size and centred on the origin (the plane is 10 x 10).
enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

/// A triangle mesh: positions, optional normals, texture coordinates and colours, and index lists
/// split into sub-meshes (one per material slot). Changing the data bumps `version`, which tells the
/// renderer to upload it again.
class Mesh {
public:
    /// A range of `indices` drawn with one material slot.
    struct SubMesh {
        uint32_t start = 0, count = 0;
    };

    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;   // empty, or one per vertex
    std::vector<Vector2> uv;        // empty, or one per vertex
    std::vector<Color> colors;      // empty, or one per vertex
    std::vector<uint32_t> indices;  // triangle list
    std::vector<SubMesh> subMeshes;

    /// Removes every vertex and index.
    void Clear();
    /// Replaces the triangles of one sub-mesh (grows the list when needed); the other sub-meshes keep theirs.
    void SetTriangles(const std::vector<uint32_t>& tris, int subMesh = 0);
    int subMeshCount() const { return int(subMeshes.size()); }
    /// Smooth normals from the triangles (area weighted).
    void RecalculateNormals();
    void RecalculateBounds();
    const MeshBounds& bounds() const { return bounds_; }
    /// Call after editing the arrays directly so that the renderer uploads the new data.
    void MarkChanged();
    uint64_t version() const { return version_; }
    /// Number of triangles over every sub-mesh.
    size_t triangleCount() const { return indices.size() / 3; }

    /// The shared built-in mesh of a primitive type (created on first use, never freed).
    static std::shared_ptr<Mesh> Primitive(PrimitiveType type);
    /// A coarser copy of a curved primitive (sphere, capsule, cylinder) for objects far away: level 1
    /// has half the segments and rings of the primitive, level 2 a third. The renderer picks it by
    /// the size on screen (RenderList); level 0, and every level of the other primitives, is
    /// Primitive(type) itself.
    static std::shared_ptr<Mesh> PrimitiveLod(PrimitiveType type, int level);
    /// The primitive type of a shared built-in mesh (any level), or false for any other mesh.
    static bool IsPrimitive(const Mesh* mesh, PrimitiveType& type, int& level);
    /// Looks up a primitive by its name ("Cube", "Sphere", ...); nullptr when the name is unknown.
    static std::shared_ptr<Mesh> PrimitiveByName(std::string_view name);

    // Builders of the primitive shapes (new meshes, unit size).
    static Mesh CreateCube();
    /// Latitude-longitude sphere of radius 0.5.
    static Mesh CreateSphere(int segments = 24, int rings = 16);
    /// Capsule along y: radius 0.5, total height 2.
    static Mesh CreateCapsule(int segments = 24, int capRings = 8);
    /// Cylinder along y: radius 0.5, height 2, with caps.
    static Mesh CreateCylinder(int segments = 24);
    /// Plane in x/z, 10 x 10 units, facing +y, subdivided 10 x 10.
    static Mesh CreatePlane();
    /// Quad in x/y, 1 x 1 unit, facing -z (towards a camera looking along +z).
    static Mesh CreateQuad();

private:
    MeshBounds bounds_;
    uint64_t version_ = 1;
};

}  // namespace eng
