/*
 * Checks the lookups that pick scene objects by distance, type or field name, and the transform
 * record taken in local or world space. The fixture registers the engine types and Marker, and At
 * places named objects in a world that lives for one test. Distances are chosen so that the right
 * answer differs from the order in the list.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "game/extensions/AToolkit.h"
#include "game/toolkit/Tf.h"

namespace {

// A minimal component for typed lookups. Bind publishes the field under a string name, which is
// what the lookup by "speed" finds.
class Marker : public eng::Behaviour {
public:
    float speed = 1;
    static void Bind(eng::TypeBuilder<Marker>& t) { t.field("speed", &Marker::speed); }
};

class SceneLookupTest : public ::testing::Test {
protected:
    SceneLookupTest() {
        eng::RegisterCoreTypes();
        eng::Registry::Get().Add<Marker, eng::Behaviour>("Marker");
    }
    eng::SceneObject& At(const char* name, eng::Vector3 p) {
        eng::SceneObject& o = world.CreateObject(name);
        o.transform().position(p);
        return o;
    }
    eng::World world;
};

TEST_F(SceneLookupTest, NearestSceneObjectsTransformsAndBehaviours) {
    eng::SceneObject& far = At("Far", {0, 0, 10});
    eng::SceneObject& near = At("Near", {0, 0, 2});
    std::vector<eng::SceneObject*> objects{&far, &near};
    EXPECT_EQ(AToolkit::GetPosNearIdx(objects, {0, 0, 0}), 1);
    std::vector<eng::Transform*> transforms{&far.transform(), &near.transform()};
    // The reference transform is itself in the list and is not skipped, so it wins with distance
    // 0.
    EXPECT_EQ(AToolkit::GetNearIdx(transforms, &far.transform()), 0);
    Marker& m1 = far.AddComponent<Marker>();
    Marker& m2 = near.AddComponent<Marker>();
    std::vector<Marker*> markers{&m1, &m2};
    // From z = 3 the near marker is 1 away and the far one 7.
    EXPECT_EQ(AToolkit::GetPosNearIdx(markers, {0, 0, 3}), 1);
    auto sorted = AToolkit::DisSort(markers, &m2);
    ASSERT_TRUE(sorted.has_value());
    EXPECT_EQ((*sorted)[0], &m2);
}

TEST_F(SceneLookupTest, SceneWideLookupsAndFields) {
    Marker& active = At("A", {0, 0, 0}).AddComponent<Marker>();
    eng::SceneObject& hidden = At("B", {0, 0, 0});
    hidden.AddComponent<Marker>();
    // The inactive object separates the two searches: FOsOT leaves it out and FOsOTA counts it.
    hidden.SetActive(false);
    EXPECT_EQ(AToolkit::FOsOT<Marker>().size(), 1u);
    EXPECT_EQ(AToolkit::FOsOT<Marker>()[0], &active);
    EXPECT_EQ(AToolkit::FOsOTA<Marker>().size(), 2u);
    const eng::FieldInfo* f = AToolkit::Field(active, "speed");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->name, "speed");
    EXPECT_EQ(AToolkit::Field(active, "nope"), nullptr);
}

TEST_F(SceneLookupTest, RecordFromATransform) {
    eng::SceneObject& parent = At("P", {10, 0, 0});
    parent.transform().localScale({2, 2, 2});
    eng::SceneObject& child = world.CreateObject("C", &parent.transform());
    child.transform().localPosition({1, 0, 0});
    child.transform().localEulerAngles({0, 90, 0});
    Tf local(child.transform());
    EXPECT_EQ(local.t, eng::Vector3(1, 0, 0));
    EXPECT_NEAR(local.r.y, 90, 1e-3f);
    EXPECT_EQ(local.s, eng::Vector3(1, 1, 1));
    Tf world_(child.transform(), eng::Space::World);
    // The parent's scale applies before its position: 10 + 2 × 1 = 12.
    EXPECT_NEAR(world_.t.x, 12, 1e-4f);
    EXPECT_NEAR(world_.s.x, 2, 1e-4f);
}

}  // namespace
