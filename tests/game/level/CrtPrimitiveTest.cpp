// Crt's coloured primitives, in a world without physics (the physics and render layers both name a
// Bounds type, so one test file cannot include both).
#include <gtest/gtest.h>

#include "engine/core/CoreTypes.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTypes.h"
#include "game/level/Crt.h"

using eng::Vector3;
using game::Crt;

// The scaled, raised parent makes a world placement and a local one give different numbers, so the
// checks below can tell which of the two was kept.
TEST(CrtPrimitive, TakesItsColourOrWhiteAndKeepsItsPlacementUnderAParent) {
    // No fixture prepares the engine here, so the component types are registered before the world
    // creates its first object.
    eng::RegisterCoreTypes();
    eng::RegisterRenderTypes();
    eng::World world;
    eng::SceneObject& parent = world.CreateObject("Parent");
    parent.transform().position({0, 5, 0});
    parent.transform().localScale({2, 2, 2});
    // An all-zero colour asks for white and an empty name for the primitive's own name. The record
    // is in world space: under a parent at y 5 with scale 2, world (1, 1, 1) at scale 1 means a
    // local position of (0.5, -2, 0.5) and a local scale of 0.5.
    eng::SceneObject& white = Crt::Pri(eng::PrimitiveType::Cube, Tf({1, 1, 1}, Vector3{0, 90, 0}),
                                       {0, 0, 0, 0}, "", &parent.transform());
    EXPECT_EQ(white.GetComponent<eng::MeshRenderer>()->material().color, eng::Color::white());
    EXPECT_EQ(white.GetComponent<eng::MeshFilter>()->sharedMesh(),
              eng::Mesh::Primitive(eng::PrimitiveType::Cube));
    EXPECT_EQ(white.transform().parent(), &parent.transform());
    const Vector3 p = white.transform().position(), s = white.transform().lossyScale();
    EXPECT_NEAR(p.x, 1, 1e-4f);
    EXPECT_NEAR(p.y, 1, 1e-4f);
    EXPECT_NEAR(s.x, 1, 1e-4f);
    EXPECT_NEAR(white.transform().eulerAngles().y, 90, 1e-3f);
    EXPECT_EQ(white.name(), "Cube");
    eng::SceneObject& red = Crt::Pri(eng::PrimitiveType::Sphere, Tf(), {1, 0, 0, 1}, "Red");
    EXPECT_EQ(red.GetComponent<eng::MeshRenderer>()->material().color, eng::Color(1, 0, 0, 1));
    EXPECT_EQ(red.name(), "Red");
}
