/*
 * Draws small scenes of cubes into 32 by 32 textures with Snapshot::Render and checks single
 * pixels. A test creates a root object, may hang cubes under it with the fixture's helper, and
 * compares the rendered colour at chosen spots with the material or backdrop colour expected
 * there. The shared settings are returned by value, so a test can change its copy without touching
 * the others.
 */
#include "engine/render/Snapshot.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

class SnapshotTest : public eng::test::RenderWorld {
protected:
    // The position and size go into the local transform after the parent is set; a null parent
    // leaves the cube unparented.
    eng::SceneObject& Cube(eng::SceneObject* parent, eng::Vector3 at, eng::Color color, float size = 1) {
        eng::SceneObject& o = eng::SceneObject::Create("Cube");
        if (parent) o.transform().SetParent(&parent->transform(), false);
        o.transform().localPosition(at);
        o.transform().localScale({size, size, size});
        o.AddComponent<eng::MeshFilter>().sharedMesh(eng::Mesh::Primitive(eng::PrimitiveType::Cube));
        o.AddComponent<eng::MeshRenderer>().material().color = color;
        return o;
    }
    // Alpha is not compared; a tolerance of 0.02 allows about 5 steps of an 8-bit channel.
    static bool Near(eng::Color a, eng::Color b, float tol = 0.02f) {
        return std::abs(a.r - b.r) < tol && std::abs(a.g - b.g) < tol && std::abs(a.b - b.b) < tol;
    }
    eng::SnapshotSettings settings() const {
        eng::SnapshotSettings s;
        s.width = s.height = 32;
        s.top = s.bottom = {0, 0, 1, 1};
        s.viewDirection = {0, 0, 1};   // straight on, so a cube fills the middle square
        s.lightDirection = {0, 0, 1};  // lights the faces the camera sees fully
        s.ambient = 0.5f;
        return s;
    }
};

}  // namespace

TEST_F(SnapshotTest, FramesTheSubjectOnTheBackdropWithItsColourLit) {
    eng::SceneObject& root = eng::SceneObject::Create("Root");
    Cube(&root, {0, 0, 0}, {1, 0, 0, 1});
    auto tex = eng::Snapshot::Render(root, settings());
    ASSERT_EQ(tex->width(), 32);
    EXPECT_TRUE(Near(tex->GetPixel(16, 16), {1, 0, 0, 1})) << "the lit face, in the middle";
    EXPECT_TRUE(Near(tex->GetPixel(0, 0), {0, 0, 1, 1})) << "the backdrop in the corner (the margin)";
}

TEST_F(SnapshotTest, TheNearerObjectHidesTheFartherOneAndInactiveOnesStayOutUnlessAsked) {
    eng::SceneObject& root = eng::SceneObject::Create("Root");
    // The view runs along +z, so a smaller z is nearer: the prop at -2, then red at 0, then green
    // at 5.
    Cube(&root, {0, 0, 5}, {0, 1, 0, 1}, 2);  // behind, larger
    Cube(&root, {0, 0, 0}, {1, 0, 0, 1}, 1);  // in front, in the middle
    eng::SceneObject& prop = Cube(&root, {0, 0, -2}, {1, 1, 1, 1}, 0.5f);
    prop.SetActive(false);
    auto plain = eng::Snapshot::Render(root, settings());
    EXPECT_TRUE(Near(plain->GetPixel(16, 16), {1, 0, 0, 1})) << "red in front of green";
    // Row 4 is 12 pixels from the middle: past red's edge but still on green, which is twice as
    // wide.
    EXPECT_TRUE(Near(plain->GetPixel(16, 4), {0, 1, 0, 1})) << "green around it";
    auto withProp = eng::Snapshot::Render(root, settings(), {&prop});
    EXPECT_TRUE(Near(withProp->GetPixel(16, 16), {1, 1, 1, 1})) << "the inactive prop drawn when asked for";
}

TEST_F(SnapshotTest, NothingToDrawGivesTheBareBackdrop) {
    eng::SceneObject& root = eng::SceneObject::Create("Empty");
    eng::SnapshotSettings s = settings();
    // Two different colours replace the flat blue, so the checks also show which way up the rows
    // run: row 0 is the bottom.
    s.top = {1, 1, 1, 1};
    s.bottom = {0, 0, 0, 1};
    auto tex = eng::Snapshot::Render(root, s);
    EXPECT_LT(tex->GetPixel(5, 0).r, 0.1f);
    EXPECT_GT(tex->GetPixel(5, 31).r, 0.9f);
}
