#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderList.h"
#include "tests/engine/render/RenderFixture.h"

namespace eng::test {

class RenderListTest : public RenderWorld {};

// A level-sized scene: 600 objects from a handful of meshes and materials, some behind the camera.
TEST_F(RenderListTest, SixHundredObjectsBatchIntoFewDrawCallsAndHiddenOnesAreCulled) {
    SceneObject& cam = SceneObject::Create("Cam");
    cam.tag("MainCamera");
    cam.transform().position({0, 5, -10});
    cam.transform().eulerAngles({20, 0, 0});
    Camera& c = cam.AddComponent<Camera>();
    c.farClipPlane = 300;
    const char* meshes[] = {"Cube", "Sphere", "Cylinder", "Capsule", "Quad", "Plane"};
    std::vector<std::shared_ptr<Material>> mats;
    for (int i = 0; i < 8; ++i)
        mats.push_back(
            Material::Create(Color(0.1f * i, 0.5f, 0.5f), i == 7 ? BlendMode::Fade : BlendMode::Opaque));
    for (int i = 0; i < 600; ++i) {
        SceneObject& o = SceneObject::Create("Obj" + std::to_string(i));
        float z =
            i < 500 ? float(i % 100) * 2 : -50.0f - float(i % 10);  // the last 100 lie behind the camera
        o.transform().position({float(i % 7) - 3, 0, z});
        o.AddComponent<MeshFilter>().meshName = meshes[i % 6];
        auto& r = o.AddComponent<MeshRenderer>();
        r.sharedMaterial(mats[size_t(i) % mats.size()]);
        if (i % 5 == 0) r.material().color = Color(1, 0, 0);  // per-object tints still batch
    }
    RenderList list;
    list.Build(c);
    const RenderStats& s = list.stats();
    EXPECT_EQ(s.renderers, 600);
    EXPECT_GE(s.culled, 100);
    EXPECT_EQ(s.visible + s.culled, 600);
    EXPECT_LT(s.drawCalls, 200);
    EXPECT_EQ(list.instances().size(), size_t(s.visible));
    // Blended batches come after opaque ones and run back to front.
    bool seenBlended = false;
    float lastDepth = 1e30f;
    for (const DrawBatch& b : list.batches()) {
        if (b.queue >= 2500) {
            seenBlended = true;
            const DrawInstance& in = list.instances()[b.firstInstance];
            float depth = in.model.m[3][2] - (-10);
            EXPECT_LE(depth, lastDepth + 1e-3f);
            lastDepth = depth;
        } else {
            EXPECT_FALSE(seenBlended) << "opaque batch after a blended one";
        }
    }
}

// Curved meshes far away are drawn with fewer triangles; near ones, flat ones and everything seen by
// an orthographic camera keep their full detail. Screen 540 x 960, 60 degrees: a unit sphere (bounds
// half-diagonal 0.87) measures 16 pixels at 45 units and 6 at 120; the capsule's (1.22) 10 at 100.
TEST_F(RenderListTest, CurvedMeshesLoseDetailWithDistanceOnly) {
    SceneObject& cam = SceneObject::Create("Cam");
    cam.transform().position({0, 0, 0});
    Camera& c = cam.AddComponent<Camera>();
    c.farClipPlane = 500;
    struct Case {
        const char* mesh;
        float distance;
        int level;  // expected detail level drawn
    } cases[] = {
        {"Sphere", 5, 0},    {"Sphere", 30, 0},    {"Sphere", 60, 1}, {"Sphere", 200, 2},
        {"Capsule", 100, 1}, {"Cylinder", 200, 2}, {"Cube", 200, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.mesh) + " at " + std::to_string(k.distance));
        SceneObject& o = SceneObject::Create("O");
        o.transform().position({0, 0, k.distance});
        o.AddComponent<MeshFilter>().meshName = k.mesh;
        o.AddComponent<MeshRenderer>();
        RenderList list;
        list.Build(c);
        ASSERT_EQ(list.batches().size(), 1u);
        PrimitiveType type;
        int level = -1;
        ASSERT_TRUE(Mesh::IsPrimitive(list.batches()[0].mesh, type, level));
        EXPECT_EQ(level, k.level);
        EXPECT_EQ(size_t(list.stats().triangles), Mesh::PrimitiveLod(type, level)->triangleCount());
        if (k.level > 0) {
            EXPECT_LE(size_t(list.stats().triangles), Mesh::PrimitiveLod(type, 0)->triangleCount() / 2);
            c.orthographic = true;
            list.Build(c);
            EXPECT_EQ(list.batches()[0].mesh, Mesh::PrimitiveLod(type, 0).get())
                << "orthographic: full detail";
            c.orthographic = false;
        }
        eng::World::Get().Destroy(o);
        world.Frame(0.01f);
    }
}

}  // namespace eng::test
