// Procedural meshes: counts, placement, texture layout, and for the closed shapes that they are closed
// and wound clockwise seen from outside (front faces in the engine's frame), so they are lit from outside.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "engine/render/Mesh.h"
#include "game/toolkit/Msh.h"
#include "support/ExpectVec.h"

using eng::Mesh;
using eng::Vector2;
using eng::Vector3;

namespace {

using testsupport::ExpectVec;

constexpr float kPi = 3.14159265f;

/// Vertex positions welded to a grid of 1e-4, so flat-shaded copies of one corner meet.
using Key = std::tuple<long, long, long>;
Key Weld(Vector3 v) {
    return {std::lround(v.x * 1e4f), std::lround(v.y * 1e4f), std::lround(v.z * 1e4f)};
}

/// A mesh is closed and consistently wound when, over welded positions and ignoring degenerate
/// triangles, every directed edge appears once and its reverse once.
bool ClosedAndConsistent(const Mesh& m) {
    std::map<std::pair<Key, Key>, int> edges;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        Key k[3] = {Weld(m.vertices[m.indices[i]]), Weld(m.vertices[m.indices[i + 1]]),
                    Weld(m.vertices[m.indices[i + 2]])};
        if (k[0] == k[1] || k[1] == k[2] || k[0] == k[2]) continue;
        for (int e = 0; e < 3; ++e) ++edges[{k[e], k[(e + 1) % 3]}];
    }
    for (const auto& [edge, n] : edges) {
        auto back = edges.find({edge.second, edge.first});
        if (n != 1 || back == edges.end() || back->second != 1) return false;
    }
    return !edges.empty();
}

/// The enclosed volume, positive when the triangles wind clockwise seen from outside.
float SignedVolume(const Mesh& m) {
    double v = 0;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        Vector3 a = m.vertices[m.indices[i]], b = m.vertices[m.indices[i + 1]],
                c = m.vertices[m.indices[i + 2]];
        v += Vector3::Dot(a, Vector3::Cross(b - a, c - a));
    }
    return float(v / 6);
}

/// Every stored normal agrees with its triangle's outward face normal (for meshes with normals set or
/// recomputed): dot > 0 for each corner.
bool NormalsFaceTheirTriangles(const Mesh& m) {
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        uint32_t a = m.indices[i], b = m.indices[i + 1], c = m.indices[i + 2];
        Vector3 face = Vector3::Cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
        if (face.sqrMagnitude() < 1e-12f) continue;
        for (uint32_t v : {a, b, c})
            if (Vector3::Dot(face, m.normals[v]) <= 0) return false;
    }
    return true;
}

}  // namespace

TEST(Msh, BoxSpansItsSizeWithTheCrossLayout) {
    Mesh m;
    Msh::Box(m, {2, 1, 1});
    EXPECT_EQ(m.vertices.size(), 24u);
    EXPECT_EQ(m.indices.size(), 36u);
    EXPECT_NEAR(m.bounds().min().x, -1, 1e-6f);
    EXPECT_NEAR(m.bounds().max().x, 1, 1e-6f);
    ExpectVec(m.normals[12], {0, 1, 0});
    EXPECT_EQ(m.uv[12], Vector2(0.25f, 2.0f / 3));
    EXPECT_EQ(m.uv[22], Vector2(1, 2.0f / 3));
    EXPECT_TRUE(ClosedAndConsistent(m));
    EXPECT_NEAR(SignedVolume(m), 2, 1e-4f);
    EXPECT_TRUE(NormalsFaceTheirTriangles(m));
}

TEST(Msh, ConeAndCylinder) {
    Mesh m;
    Msh::Cone(m, 4, 0.5f, 0.5f, 1, true);
    EXPECT_EQ(m.vertices.size(), 18u);
    EXPECT_EQ(m.indices.size(), 36u);
    EXPECT_EQ(m.vertices[16], m.vertices[0]);
    EXPECT_EQ(m.uv[16], Vector2(1, 0));
    EXPECT_TRUE(ClosedAndConsistent(m));
    EXPECT_NEAR(SignedVolume(m), 0.5f, 1e-4f);  // a square prism of diagonal 1, height 1

    Mesh cone;
    Msh::Cone(cone, 32, 0.5f, 0, 2, false);  // flat shaded: one vertex per corner
    EXPECT_EQ(cone.vertices.size(), cone.indices.size());
    EXPECT_TRUE(ClosedAndConsistent(cone));
    EXPECT_NEAR(SignedVolume(cone), kPi * 0.25f * 2 / 3, 0.01f);
    EXPECT_TRUE(NormalsFaceTheirTriangles(cone));
}

TEST(Msh, UvSphereLiesOnItsRadiusAndIsClosed) {
    Mesh m;
    Msh::UvSphere(m, 4, 3, 1, true);
    EXPECT_EQ(m.vertices.size(), 18u);
    EXPECT_EQ(m.indices.size(), 48u);
    for (const Vector3& v : m.vertices) EXPECT_NEAR(v.magnitude(), 1, 1e-5f);
    EXPECT_TRUE(ClosedAndConsistent(m));
    EXPECT_GT(SignedVolume(m), 0);
    EXPECT_TRUE(NormalsFaceTheirTriangles(m));

    Mesh fine;
    Msh::UvSphere(fine, 32, 16, 0.5f, false);
    EXPECT_TRUE(ClosedAndConsistent(fine));
    EXPECT_NEAR(SignedVolume(fine), 4.0f / 3 * kPi * 0.125f, 0.01f);
}

TEST(Msh, UvSphereOfFewerThanTwoRingsIsTheTwoRingSphere) {
    Mesh two;
    Msh::UvSphere(two, 32, 2, 0.5f, true);
    for (int rings : {1, 0, -3}) {
        Mesh m;
        Msh::UvSphere(m, 32, rings, 0.5f, true);
        for (uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size()) << rings << " rings";
        EXPECT_EQ(m.indices, two.indices) << rings << " rings";
        EXPECT_EQ(m.vertices.size(), two.vertices.size()) << rings << " rings";
    }
    EXPECT_TRUE(ClosedAndConsistent(two));
}

TEST(Msh, IcoSphereCountsBySubdivision) {
    struct Case {
        int subdivisions;
        size_t vertices, faces;
    } cases[] = {{1, 12, 20}, {2, 42, 80}, {3, 162, 320}};
    for (const Case& c : cases) {
        Mesh m;
        Msh::IcoSphere(m, c.subdivisions, 2);
        EXPECT_EQ(m.vertices.size(), c.vertices);
        EXPECT_EQ(m.triangleCount(), c.faces);
        for (const Vector3& v : m.vertices) EXPECT_NEAR(v.magnitude(), 2, 1e-5f);
        EXPECT_TRUE(ClosedAndConsistent(m)) << c.subdivisions;
        EXPECT_GT(SignedVolume(m), 0) << c.subdivisions;
        EXPECT_TRUE(m.uv.empty());
    }
}

TEST(Msh, TorusCountsNormalsAndVolume) {
    Mesh m;
    Msh::Torus(m, 48, 12, 0.5f, 0.125f, true);
    EXPECT_EQ(m.vertices.size(), 49u * 13u);
    EXPECT_EQ(m.indices.size(), 48u * 12u * 6u);
    ExpectVec(m.vertices[0], {0.625f, 0, 0});
    EXPECT_NEAR(m.normals[0].magnitude(), 0.125f, 1e-5f);  // the tube's radius, not normalised
    EXPECT_TRUE(ClosedAndConsistent(m));
    // The tube's cross-section is a 12-gon: 2π·R·(k/2)·r²·sin(360°/k).
    EXPECT_NEAR(SignedVolume(m), 2 * kPi * 0.5f * 6 * 0.125f * 0.125f * std::sin(kPi / 6), 0.002f);
    EXPECT_TRUE(NormalsFaceTheirTriangles(m));
}

TEST(Msh, SectorAndSegmentSlabs) {
    struct Case {
        bool isSegment;
        size_t corners;
        float volume;  // for a half disc of radius 1 and height 0.5 drawn with four steps
    } cases[] = {{false, 12, 0.5f * 0.5f * (2 * std::sin(kPi / 4)) * 2},
                 {true, 10, 0.5f * (std::sin(kPi / 4) * 2)}};
    for (const Case& c : cases) {
        Mesh m;
        Msh::SectorSegment(m, 1, 0.5f, 0, 90, 180, 4, c.isSegment);
        std::map<Key, int> corners;
        for (const Vector3& v : m.vertices) ++corners[Weld(v)];
        EXPECT_EQ(corners.size(), c.corners) << c.isSegment;
        EXPECT_EQ(m.vertices.size(), m.indices.size());  // flat shaded
        EXPECT_TRUE(ClosedAndConsistent(m)) << c.isSegment;
        EXPECT_NEAR(SignedVolume(m), c.volume, 1e-3f) << c.isSegment;
        EXPECT_TRUE(NormalsFaceTheirTriangles(m)) << c.isSegment;
    }
}

TEST(Msh, LatheOfTheDefaultProfileIsAClosedCylinder) {
    Mesh m;
    Msh::RotModel(m, true, true, 8, {{-0.5f, -0.5f}, {-0.5f, 0.5f}}, Tf());
    EXPECT_EQ(m.indices.size(), 3u * 8u * 6u);  // four profile points: three rows of eight quads
    EXPECT_NEAR(m.bounds().min().y, -0.5f, 1e-5f);
    EXPECT_NEAR(m.bounds().max().y, 0.5f, 1e-5f);
    for (const Vector3& v : m.vertices) EXPECT_LE(Vector2(v.x, v.z).magnitude(), 0.5f + 1e-5f);
    EXPECT_TRUE(ClosedAndConsistent(m));
    EXPECT_NEAR(SignedVolume(m), 8 * 0.5f * 0.25f * std::sin(kPi / 4), 1e-4f);  // an octagonal prism
    EXPECT_TRUE(NormalsFaceTheirTriangles(m));
    // u reaches 1 at the seam; with isDisUv the rows are spread by length (0.5, 1, 0.5 of 2).
    float maxU = 0;
    for (const Vector2& t : m.uv) maxU = std::max(maxU, t.x);
    EXPECT_FLOAT_EQ(maxU, 1);
    EXPECT_FLOAT_EQ(m.uv[1].y, 0.25f);

    // The record places every vertex: scaled, turned, moved.
    Mesh moved;
    Msh::RotModel(moved, false, false, 4, {{1, 0}, {1, 1}}, Tf({5, 0, 0}, {0, 0, 0}, {2, 3, 2}));
    EXPECT_NEAR(moved.bounds().max().x, 7, 1e-5f);
    EXPECT_NEAR(moved.bounds().max().y, 3, 1e-5f);
}

TEST(Msh, TubeAlongAPolyline) {
    Mesh m;
    Msh::Road(m, false, {{0, 0, 0}}, {}, {2, 1});
    EXPECT_TRUE(m.vertices.empty());  // one point: the mesh is left as it is

    Msh::Road(m, false, {{0, 0, 0}, {0, 0, 1}}, {}, {2, 1});
    ExpectVec(m.vertices[0], {-1, -0.5f, 0});
    EXPECT_TRUE(ClosedAndConsistent(m));
    EXPECT_NEAR(SignedVolume(m), 2, 1e-4f);
    EXPECT_TRUE(NormalsFaceTheirTriangles(m));

    Mesh bend;
    Msh::Road(bend, false, {{0, 0, 0}, {0, 0, 2}, {2, 0, 2}, {2, 1, 4}}, {}, {1, 0.5f});
    EXPECT_EQ(bend.indices.size(), 3u * 24u + 12u);
    EXPECT_TRUE(ClosedAndConsistent(bend));
    EXPECT_GT(SignedVolume(bend), 0);
    EXPECT_FLOAT_EQ(bend.uv[0].y, 0);
    EXPECT_FLOAT_EQ(bend.uv[2 * 24 + 1].y, 1);  // the last segment's far row
}

TEST(Msh, UpdTfMovesVerticesAndTurnsNormals) {
    Mesh m;
    Msh::Box(m, {1, 1, 1});
    Msh::UpdTf(m, Tf({0, 10, 0}, {0, 90, 0}, {2, 1, 1}));
    ExpectVec(m.normals[4], {0, 0, -1});  // the +x face turned by 90° about y faces −z
    EXPECT_NEAR(m.bounds().min().z, -1, 1e-5f);
    EXPECT_NEAR(m.bounds().center.y, 10, 1e-5f);
    EXPECT_NEAR(SignedVolume(m), 2, 1e-4f);
}
