// The mesh components: PrimitiveShape rebuilds its chosen shape placed by its record, RotModel builds
// its lathe on request, and both read their settings (the record too) from scene files.
#include "game/toolkit/PrimitiveShape.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/CoreTypes.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneFile.h"
#include "engine/core/World.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTypes.h"
#include "game/toolkit/Msh.h"
#include "game/toolkit/RotModel.h"

namespace {

// Shared setup for both components. The world is a member and so is constructed before the
// constructor body registers the types; the tests create objects only after both are done.
class MeshComponents : public ::testing::Test {
protected:
    MeshComponents() {
        eng::RegisterCoreTypes();
        eng::RegisterRenderTypes();
        auto& r = eng::Registry::Get();
        // These names are the spellings a scene file uses, as in "shape": "Torus" in the second
        // test.
        r.Enum<PrimitiveShapeType>({{PrimitiveShapeType::Box, "Box"},
                                    {PrimitiveShapeType::Cone, "Cone"},
                                    {PrimitiveShapeType::Cylinder, "Cylinder"},
                                    {PrimitiveShapeType::UvSphere, "UvSphere"},
                                    {PrimitiveShapeType::IcoSphere, "IcoSphere"},
                                    {PrimitiveShapeType::Torus, "Torus"}});
        r.Add<PrimitiveShape, eng::Behaviour>("PrimitiveShape");
        r.Add<RotModel, eng::Behaviour>("RotModel");
    }
    eng::World world;
};

}  // namespace

TEST_F(MeshComponents, CylinderIsAConeWithEqualRadiiAndTheRecordPlacesIt) {
    eng::SceneObject& o = world.CreateObject("Shape");
    auto& shape = o.AddComponent<PrimitiveShape>();
    shape.type = PrimitiveShapeType::Cylinder;
    shape.cylinderRadius = 0.5f;
    shape.t = Tf({0, 2, 0});
    // Type, radius and record are all set before the first frame, so no build sees half of the
    // settings. The first mesh is checked after two frames, the later change after one.
    world.Frame(1.0f / 60);
    world.Frame(1.0f / 60);
    ASSERT_TRUE(shape.mesh);
    // The test adds only PrimitiveShape, so the filter and renderer found here came with it, and
    // the filter must share the very same mesh object rather than a copy.
    EXPECT_EQ(o.GetComponent<eng::MeshFilter>()->sharedMesh(), shape.mesh);
    EXPECT_NE(o.GetComponent<eng::MeshRenderer>(), nullptr);
    eng::Mesh cone;
    // Only the radius is set on the cylinder, so this reference also pins its defaults: 32 sides,
    // height 1 and smooth shading.
    Msh::Cone(cone, 32, 0.5f, 0.5f, 1, true);
    ASSERT_EQ(shape.mesh->vertices.size(), cone.vertices.size());
    for (size_t i = 0; i < cone.vertices.size(); ++i) {
        // The record only moves by 2 along y, so each vertex must match the one at the same index,
        // raised by 2 and with x unchanged.
        EXPECT_NEAR(shape.mesh->vertices[i].y, cone.vertices[i].y + 2, 1e-5f);
        EXPECT_NEAR(shape.mesh->vertices[i].x, cone.vertices[i].x, 1e-5f);
    }
    // A change shows in the next frame's rebuild.
    shape.type = PrimitiveShapeType::IcoSphere;
    // Subdivision 1 is the plain icosahedron with 12 vertices. Exactly 12 also shows that the
    // cylinder's vertices were cleared and not added to.
    shape.icoSphereSubdivisions = 1;
    world.Frame(1.0f / 60);
    EXPECT_EQ(shape.mesh->vertices.size(), 12u);
}

TEST_F(MeshComponents, SettingsAndTheRecordComeFromTheSceneFile) {
    // A single number for "s" stands for all three axes, so 2 is read as (2, 2, 2).
    const char* text = R"({
      "name": "Gallery",
      "components": [
        { "type": "PrimitiveShape", "shape": "Torus", "t": { "t": [1, 0, 0], "s": 2 }, "torusMajorSegments": 8 },
        { "type": "RotModel", "n": 6, "points": [[1, 0], [1, 1]], "isFill": false }
      ]
    })";
    eng::SceneObject& pf =
        eng::SceneFile::BuildTemplate(eng::SceneFile::Parse(text, "Gallery.json"), "Gallery.json");
    // The settings are read from the instance and not from the template, so they must survive the
    // copy as well as the parsing.
    eng::SceneObject& o = world.Instantiate(pf);
    auto* shape = o.GetComponent<PrimitiveShape>();
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->type, PrimitiveShapeType::Torus);
    EXPECT_EQ(shape->t.t, eng::Vector3(1, 0, 0));
    EXPECT_EQ(shape->t.s, eng::Vector3(2, 2, 2));
    // Build works without running a frame. Eight major segments plus a seam copy make 9 rings, and
    // the default 12 minor segments plus theirs make 13 points: 117 vertices.
    shape->Build();
    EXPECT_EQ(shape->mesh->vertices.size(), 9u * 13u);
    auto* lathe = o.GetComponent<RotModel>();
    ASSERT_NE(lathe, nullptr);
    EXPECT_EQ(lathe->builtMesh(), nullptr);  // built only on request
    lathe->UpdateMesh();
    ASSERT_NE(lathe->builtMesh(), nullptr);
    // Two profile points without fill give one row of six quads, each of six indices: 36.
    EXPECT_EQ(lathe->builtMesh()->indices.size(), 6u * 6u);

    // The record holds a key "q", which has to stop the load with an exception rather than be
    // skipped.
    const char* bad =
        R"({ "name": "Bad", "components": [ { "type": "PrimitiveShape", "t": { "q": [0, 0, 0] } } ] })";
    EXPECT_THROW(eng::SceneFile::BuildTemplate(eng::SceneFile::Parse(bad, "Bad.json"), "Bad.json"),
                 std::exception);
}
