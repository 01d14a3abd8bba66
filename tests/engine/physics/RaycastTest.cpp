// Ray casts: nearest hit, distance, layer masks, triggers, shapes.
#include <cmath>

#include "tests/engine/physics/PhysicsFixture.h"

using eng::Vector3;
using phystest::PhysicsTest;

// Casts rays from the origin along z at colliders placed straight ahead, and compares the hit with
// distances worked out from each shape's near surface. No test here runs a step before casting, so
// a query has to see colliders, layers and trigger flags as they stand at the call. The shape
// tests share one body and take the collider to build and its expected distance from a parameter
// table. The last test leaves rays aside and checks which physics world counts as current when two
// are alive.
TEST_F(PhysicsTest, RaycastReturnsTheNearestHitWithPointNormalAndDistance) {
    Tile("Far", {0, 0, 20}, {2, 2, 2});
    Tile("Near", {0, 0, 10}, {2, 2, 2});
    eng::RaycastHit hit;
    ASSERT_TRUE(eng::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Near");
    EXPECT_NEAR(hit.distance, 9, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(hit.point, {0, 0, 9}), 0, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(hit.normal, {0, 0, -1}), 0, 1e-4f);
    EXPECT_EQ(hit.transform(), &hit.collider->transform());
    // This form takes the maximum distance in place of a hit. The near face is at 10 - 1 = 9, so
    // 8.9 stops just short of it.
    EXPECT_FALSE(eng::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 8.9f));
    EXPECT_FALSE(eng::Physics::Raycast({0, 0, 0}, {0, 0, -1}));
}

TEST_F(PhysicsTest, RaycastHonoursLayerMasksAndTriggerChoice) {
    eng::BoxCollider& near = Tile("Near", {0, 0, 10}, {2, 2, 2});
    near.gameObject().layer(8);
    Tile("Far", {0, 0, 20}, {2, 2, 2});
    eng::RaycastHit hit;
    // Bit n of the mask stands for layer n. Clearing bit 8 makes the ray pass through the nearer
    // box and report the one behind it.
    ASSERT_TRUE(eng::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, ~(1 << 8)));
    EXPECT_EQ(hit.collider->gameObject().name(), "Far");
    ASSERT_TRUE(eng::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, 1 << 8));
    EXPECT_EQ(hit.collider->gameObject().name(), "Near");
    near.gameObject().layer(2);  // "Ignore Raycast" is left out of the default mask
    // A miss yields an empty name, so the comparison fails cleanly instead of reading a hit that
    // was not filled in.
    EXPECT_EQ(eng::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit) ? hit.collider->gameObject().name() : "",
              "Far");
    near.gameObject().layer(0);
    near.isTrigger(true);
    ASSERT_TRUE(eng::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, -1, eng::QueryTriggers::Ignore));
    EXPECT_EQ(hit.collider->gameObject().name(), "Far");
    ASSERT_TRUE(eng::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, -1, eng::QueryTriggers::Collide));
    EXPECT_EQ(hit.collider->gameObject().name(), "Near");
}

struct RayShapeCase {
    const char* name;
    float expectDistance;
};

class RayShapes : public PhysicsTest, public ::testing::WithParamInterface<RayShapeCase> {};

// The object's centre is at z = 10, so each expected distance is 10 minus the shape's reach
// towards the ray. A name that matches no branch leaves the target without a collider, and the
// cast then fails the test.
TEST_P(RayShapes, HitsTheSurface) {
    const std::string n = GetParam().name;
    eng::SceneObject& o = world.CreateObject("Target");
    o.transform().position({0, 0, 10});
    if (n == "sphere") o.AddComponent<eng::SphereCollider>().radius(1.5f);
    if (n == "scaledSphere") {
        // The scale multiplies the radius: 2 * 1 = 2, which puts the surface at 10 - 2 = 8.
        o.transform().localScale({2, 2, 2});
        o.AddComponent<eng::SphereCollider>().radius(1);
    }
    if (n == "capsuleSide")
        o.AddComponent<eng::CapsuleCollider>().radius(0.5f);  // upright, ray hits the side
    if (n == "capsuleEnd") {
        auto& c = o.AddComponent<eng::CapsuleCollider>();
        c.direction(2);  // lying along z: the ray meets the round end
        // The height includes the round ends, so the tip lies at 10 - 4 / 2 = 8.
        c.height(4);
    }
    if (n == "rotatedBox") {
        // Turned by 45 degrees, the box points an edge at the ray. Half the diagonal of a 2 x 2
        // square is sqrt(2), so the hit comes at about 8.586.
        o.transform().eulerAngles({0, 45, 0});
        o.AddComponent<eng::BoxCollider>().size({2, 2, 2});
    }
    eng::RaycastHit hit;
    ASSERT_TRUE(eng::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, GetParam().expectDistance, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, RayShapes,
                         ::testing::Values(RayShapeCase{"sphere", 8.5f}, RayShapeCase{"scaledSphere", 8},
                                           RayShapeCase{"capsuleSide", 9.5f}, RayShapeCase{"capsuleEnd", 8},
                                           RayShapeCase{"rotatedBox", 10 - std::sqrt(2.0f)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, RayStartingInsideAColliderDoesNotHitIt) {
    // This box spans -2 to 2 on each axis and so holds the ray's start. Its far face at z = 2 must
    // not be reported on the way out.
    Tile("Around", {0, 0, 0}, {4, 4, 4});
    Tile("Beyond", {0, 0, 10}, {2, 2, 2});
    eng::RaycastHit hit;
    ASSERT_TRUE(eng::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Beyond");
}

TEST_F(PhysicsTest, RaycastSeesAColliderCreatedThisFrame) {
    EXPECT_FALSE(eng::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 50));
    Tile("New", {0, 0, 10}, {2, 2, 2});
    EXPECT_TRUE(eng::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 50));
}

TEST_F(PhysicsTest, NewestPhysicsWorldIsCurrentUntilItGoes) {
    {
        // A second world shadows the first while it lives; once it is gone the first is current again.
        eng::PhysicsWorld inner;
        EXPECT_EQ(eng::PhysicsWorld::Current(), &inner);
    }
    EXPECT_EQ(eng::PhysicsWorld::Current(), &physics);
}
