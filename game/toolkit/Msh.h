#pragma once
// Msh — triangle meshes built in code: a box with a cross-shaped texture layout, cones and cylinders, a
// latitude-longitude sphere, a subdivided icosahedron, a torus, sector and segment slabs, a lathe from a
// 2D profile and a rectangular tube along a polyline, plus the assembly helpers they share.
//
// Every builder replaces the whole content of the mesh it is given. Triangles wind clockwise seen from
// outside (the engine's front faces in its left-handed frame), so the closed shapes are lit from outside.
// Angles are degrees; a point at angle α on a horizontal circle of radius r is (cos α·r, y, sin α·r).
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "game/toolkit/Tf.h"

namespace eng {
class SceneObject;
}

/// Procedural mesh builders (a static class).
struct Msh {
    using Vs = std::vector<eng::Vector3>;
    using Ts = std::vector<uint32_t>;
    using Uv = std::vector<eng::Vector2>;

    /// The grid quad pattern: for the six indices of a quad, the column offset and the row offset of each
    /// corner. With column c and row r the two triangles are (c, r), (c, r + 1), (c + 1, r) and
    /// (c + 1, r), (c, r + 1), (c + 1, r + 1).
    static constexpr int UvUArr[6] = {0, 0, 1, 1, 0, 1};
    static constexpr int UvVArr[6] = {0, 1, 0, 0, 1, 1};

    // ---- Assembly (each clears the mesh first) -----------------------------------------------------
    /// When mesh is empty: a new mesh, made the shared mesh of go's MeshFilter (added when missing), and
    /// a MeshRenderer with the "Standard" material added when go has none.
    static void Init(std::shared_ptr<eng::Mesh>& mesh, eng::SceneObject& go);
    /// Vertices and triangle indices.
    static void VsTs(eng::Mesh& mesh, const Vs& vs, const Ts& ts);
    /// VsTs, then normals recomputed (smooth where vertices are shared).
    static void VsTsRn(eng::Mesh& mesh, const Vs& vs, const Ts& ts);
    /// Flat shading: every triangle corner becomes its own vertex (indices 0, 1, 2, ...), then VsTsRn.
    static void VsTsRn2(eng::Mesh& mesh, const Vs& vs, const Ts& ts);
    /// VsTs with texture coordinates.
    static void VsTsUv(eng::Mesh& mesh, const Vs& vs, const Ts& ts, const Uv& uv);
    static void VsTsUvRn(eng::Mesh& mesh, const Vs& vs, const Ts& ts, const Uv& uv);
    /// Flat shading with texture coordinates copied alongside.
    static void VsTsUvRn2(eng::Mesh& mesh, const Vs& vs, const Ts& ts, const Uv& uv);
    /// Vertices, indices and the given normals.
    static void VsTsNs(eng::Mesh& mesh, const Vs& vs, const Ts& ts, const Vs& ns);
    static void VsTsNsUv(eng::Mesh& mesh, const Vs& vs, const Ts& ts, const Vs& ns, const Uv& uv);
    /// Transforms the mesh in place: v ← Tf::Rot(tf.r, v ⊙ tf.s) + tf.t, n ← normalised Tf::Rot(tf.r, n).
    static void UpdTf(eng::Mesh& mesh, const Tf& tf);

    // ---- Builders ----------------------------------------------------------------------------------
    /// Axis-aligned box centred on the origin: 24 vertices (four per face, normals set), 36 indices, the
    /// faces laid out as a cross on the texture (−x, −z, +x, +z across the middle band).
    static void Box(eng::Mesh& mesh, eng::Vector3 size);
    /// Frustum along y from −depth/2 (radius1) to +depth/2 (radius2) with both caps, `vertices` steps
    /// round; a cylinder when the radii are equal. 4·vertices + 2 vertices. isVertexNormal: smooth
    /// shared vertices; otherwise flat shading.
    static void Cone(eng::Mesh& mesh, int vertices, float radius1, float radius2, float depth,
                     bool isVertexNormal);
    /// Latitude-longitude sphere: rings − 1 rings of segments + 1 vertices and a pole vertex per segment at
    /// each end. isVertexNormal: normals from the centre; otherwise flat shading. Fewer than 2 rings
    /// build the 2-ring sphere.
    static void UvSphere(eng::Mesh& mesh, int segments, int rings, float radius, bool isVertexNormal);
    /// Icosahedron subdivided subdivisions − 1 times onto the sphere of the radius (1 and less: 20 faces,
    /// 2: 80, 3: 320); normals from the centre, no texture coordinates.
    static void IcoSphere(eng::Mesh& mesh, int subdivisions, float radius);
    /// Ring torus about the y axis: (majorSegments + 1)·(minorSegments + 1) vertices. isVertexNormal: normals
    /// from the tube's centre line; otherwise flat shading.
    static void Torus(eng::Mesh& mesh, int majorSegments, int minorSegments, float majorRadius,
                      float minorRadius, bool isVertexNormal);
    /// A flat slab of height h centred at dy: a circular sector (isSegment false: the arc and the centre)
    /// or segment (the arc closed by its chord), of radius r, centred on staAng, spanning ang degrees in n
    /// steps. Flat shading.
    static void SectorSegment(eng::Mesh& mesh, float r, float h, float dy, float staAng, float ang, int n,
                              bool isSegment);
    /// Lathe: the profile points (x radius, y height) revolved about y in n steps, each vertex placed by
    /// tf (scale, rotation, translation). isFill closes the bottom and the top on the axis; isDisUv spreads
    /// v by the profile's length instead of its point count. Flat shading with texture coordinates.
    static void RotModel(eng::Mesh& mesh, bool isFill, bool isDisUv, int n,
                         const std::vector<eng::Vector2>& points, const Tf& tf);
    /// Rectangular tube of width size.x and height size.y along the polyline points (its sides blended
    /// from the steps' right-hand sides, both ends capped); isLoop joins the last point to the first.
    /// dPos is not used. Fewer than two points leave the mesh as it is. Flat shading with texture
    /// coordinates (u round the tube, v along it).
    static void Road(eng::Mesh& mesh, bool isLoop, const std::vector<eng::Vector3>& points, eng::Vector3 dPos,
                     eng::Vector2 size);
    /// The icosphere's midpoint cache: the vertex halfway between p1 and p2 pushed onto the sphere of
    /// radius r, appended to vs the first time the pair is asked for and found in dic afterwards.
    static int GetMidPntIdx(int p1, int p2, std::vector<eng::Vector3>& vs,
                            std::unordered_map<int64_t, int>& dic, float r);
};
