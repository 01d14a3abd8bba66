// Bodies on level tiles: resting, running across seams, walking off edges, no tunnelling, constraints.
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/SceneFile.h"
#include "tests/engine/physics/PhysicsFixture.h"

using eng::Vector3;
using phystest::PhysicsTest;

namespace {

// Builds small levels in a fresh world, advances them in frames of 0.02 seconds and compares where
// bodies end up with positions worked out by hand. Tests that need a steady speed write the
// velocity again before each frame, because contacts may change it. Heights are mostly compared at
// the feet, 0.9 below the body's position, which fits only the fixture's upright bodies of height
// 1.8. The constraint field tests at the end run no frames: they build a body from scene text,
// read its flags and write them back through the type registry.
float FeetOf(const eng::Rigidbody& rb) {
    return rb.position().y - 0.9f;
}

}  // namespace

TEST_F(PhysicsTest, BodyFallsAndComesToRestOnABox) {
    Tile("Tile", {0, -0.5f, 0}, {10, 1, 10});
    eng::Rigidbody& rb = CapsuleBody("Runner", {0, 3, 0});
    Steps(150);
    EXPECT_NEAR(FeetOf(rb), 0, 0.01f);
    // Contact has to cancel the falling speed; otherwise gravity would keep adding to it while the
    // body stands still.
    EXPECT_NEAR(rb.velocity().y, 0, 1e-4f);
    EXPECT_TRUE(rb.grounded());
    Vector3 rest = rb.position();
    // One more second at rest. The comparison covers all three axes, so a slow sideways slide
    // fails as well as sinking.
    Steps(50);
    EXPECT_NEAR(Vector3::Distance(rest, rb.position()), 0, 0.005f) << "a resting body must not creep";
}

TEST_F(PhysicsTest, GravityOffBodyFloatsAndGravityIsSettable) {
    eng::Rigidbody& floating = CapsuleBody("Floating", {0, 5, 0});
    floating.useGravity(false);
    eng::Rigidbody& falling = CapsuleBody("Falling", {5, 5, 0});
    // Set after both bodies exist, so it has to act on bodies already in the world. After 50 *
    // 0.02 = 1 second the falling one should move at -20.
    eng::Physics::gravity({0, -20, 0});
    EXPECT_EQ(eng::Physics::gravity().y, -20);
    Steps(50);  // one second
    EXPECT_NEAR(FeetOf(floating), 5, 1e-5f);
    EXPECT_NEAR(falling.velocity().y, -20, 0.01f);
}

// A runner crossing a row of tiles (seams every 4 units) at the game's speeds and well above them keeps its
// speed and its height: no sticking at seams, no hops.
struct RunCase {
    const char* shape;
    float speed;
};

class RunAcrossSeams : public PhysicsTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(RunAcrossSeams, KeepsSpeedAndHeight) {
    const RunCase c = GetParam();
    // Tile i covers z from 4i - 2 to 4i + 2, so neighbours meet exactly, at 2, 6, 10 and so on.
    // The row ends at 798, well beyond the 120 units the fastest case runs.
    for (int i = 0; i < 200; ++i) Tile("Tile" + std::to_string(i), {0, -0.5f, i * 4.0f}, {14, 1, 4});
    eng::Rigidbody& rb =
        std::string(c.shape) == "capsule" ? CapsuleBody("Runner", {0, 0, 0}) : BoxBody("Runner", {0, 0, 0});
    Steps(10);  // settle
    // Taken after settling, so that movement during those first steps does not count towards the
    // distance run.
    float z0 = rb.position().z;
    float lowest = 1e9f, highest = -1e9f;
    const int steps = 100;
    for (int i = 0; i < steps; ++i) {
        // Only z is replaced. Keeping y lets a bounce or a fall started in one step carry on into
        // the next, where the height checks can see it.
        rb.velocity(
            {rb.velocity().x, rb.velocity().y, c.speed});  // the game sets the forward speed every step
        world.Frame(0.02f);
        // The extremes are kept over every step, since a brief hop at a seam would be gone by the
        // end of the run.
        lowest = std::fmin(lowest, FeetOf(rb));
        highest = std::fmax(highest, FeetOf(rb));
    }
    // The tolerance is just over one step of travel. At speed 10 the runner must cover 20 units,
    // give or take 0.202.
    EXPECT_NEAR(rb.position().z - z0, c.speed * steps * 0.02f, c.speed * 0.02f * 1.01f);
    EXPECT_GT(lowest, -0.01f);
    EXPECT_LT(highest, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, RunAcrossSeams,
                         ::testing::Values(RunCase{"capsule", 2}, RunCase{"capsule", 10},
                                           RunCase{"capsule", 25}, RunCase{"capsule", 60}, RunCase{"box", 2},
                                           RunCase{"box", 10}, RunCase{"box", 25}, RunCase{"box", 60}),
                         [](const auto& info) {
                             // Gives names such as "capsule25". The test framework needs them
                             // unique within the suite and made of letters, digits or underscores.
                             return std::string(info.param.shape) + std::to_string(int(info.param.speed));
                         });

TEST_F(PhysicsTest, BodyWalksOffTheEdgeAndFalls) {
    for (int i = 0; i < 5; ++i)
        Tile("Tile" + std::to_string(i), {0, -0.5f, i * 4.0f}, {14, 1, 4});  // ends at z=18
    // The edge is 8 units ahead, about 40 steps at speed 10, which leaves some 60 steps for the
    // fall.
    eng::Rigidbody& rb = CapsuleBody("Runner", {0, 0, 10});
    bool fellBelowZero = false;
    for (int i = 0; i < 100; ++i) {
        // The vertical speed is carried over so that gravity can build it up; writing 0 here would
        // restart the fall in each frame.
        rb.velocity({0, rb.velocity().y, 10});
        world.Frame(0.02f);
        if (rb.position().y < 0) fellBelowZero = true;
    }
    EXPECT_TRUE(fellBelowZero);
    EXPECT_LT(rb.position().y, -5);
    EXPECT_GT(rb.position().z, 18);
}

TEST_F(PhysicsTest, SidewaysTeleportOntoTheTrackIsKept) {
    // The game steers by writing x directly; the step must keep that and only resolve overlaps.
    Tile("Tile", {0, -0.5f, 0}, {14, 1, 40});
    eng::Rigidbody& rb = CapsuleBody("Runner", {0, 0, 0});
    Steps(5);
    Vector3 p = rb.transform().position();
    // Written through the transform and not the body, so the next step has to start from the
    // transform's new place instead of a position the body remembered.
    rb.transform().position({3.5f, p.y, p.z});
    Steps(1);
    EXPECT_NEAR(rb.position().x, 3.5f, 1e-5f);
    EXPECT_NEAR(FeetOf(rb), 0, 0.01f);
}

// Thin tiles and walls stop bodies at any speed the game can produce (and well beyond).
struct TunnelCase {
    const char* name;
    Vector3 velocity;
};

class NoTunnelling : public PhysicsTest, public ::testing::WithParamInterface<TunnelCase> {};

// At 150 units per second a body travels 3 units in one step, 60 times the thickness of these
// boxes. Comparing only the start and end of a step for overlap would miss them.
TEST_P(NoTunnelling, ThinTileStopsFastBody) {
    const TunnelCase c = GetParam();
    Tile("Floor", {0, -0.025f, 0}, {20, 0.05f, 20});  // 5 cm thick, top at 0
    Tile("Wall", {0, 3, 5}, {20, 8, 0.05f});          // 5 cm thick, front face at z = 4.975
    eng::Rigidbody& rb = CapsuleBody("Runner", {0, 3, 0});
    rb.useGravity(false);
    // The velocity is set again in each frame, so the body keeps pressing after first contact.
    // Even the slowest run covers 10 * 0.6 = 6 units, more than the 4.575 to the wall.
    for (int i = 0; i < 30; ++i) {
        rb.velocity(c.velocity);
        world.Frame(0.02f);
    }
    // Only the directions the case drives are checked. The diagonal case goes through both checks
    // and must end in the corner between floor and wall.
    if (c.velocity.y < 0) {
        EXPECT_NEAR(FeetOf(rb), 0, 0.01f);
    }
    if (c.velocity.z > 0) {
        EXPECT_NEAR(rb.position().z, 4.975f - 0.4f, 0.01f);
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, NoTunnelling,
                         ::testing::Values(TunnelCase{"Fall20", {0, -20, 0}},
                                           TunnelCase{"Fall150", {0, -150, 0}},
                                           TunnelCase{"Run10", {0, 0, 10}}, TunnelCase{"Run150", {0, 0, 150}},
                                           TunnelCase{"Diagonal", {0, -80, 80}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, MovePositionStopsAtAWall) {
    Tile("Wall", {0, 1, 5}, {20, 4, 1});  // front face at z = 4.5
    eng::Rigidbody& rb = CapsuleBody("Runner", {0, 0, 0});
    rb.useGravity(false);
    // The target is the body's centre, so 0.9 keeps the feet at height 0. It lies far behind the
    // wall, and the body must stop one radius short of the front face, at 4.1.
    rb.MovePosition({0, 0.9f, 20});
    Steps(1);
    EXPECT_NEAR(rb.position().z, 4.5f - 0.4f, 0.01f);
    rb.MovePosition({2, 0.9f, rb.position().z});  // sliding along the wall is free
    Steps(1);
    EXPECT_NEAR(rb.position().x, 2, 1e-4f);
}

TEST_F(PhysicsTest, KinematicBodyIgnoresGravityVelocityAndContacts) {
    Tile("Wall", {0, 1, 5}, {20, 4, 1});
    eng::Rigidbody& rb = CapsuleBody("Runner", {0, 0, 0});
    rb.isKinematic(true);
    // Without the kinematic flag this would carry the body 10 * 0.02 * 10 = 2 units forward.
    rb.velocity({0, 0, 10});
    Steps(10);
    EXPECT_NEAR(FeetOf(rb), 0, 1e-5f);
    EXPECT_NEAR(rb.position().z, 0, 1e-5f);
    rb.MovePosition({0, 0.9f, 5});  // into the wall: kinematic bodies are not pushed out
    Steps(1);
    EXPECT_NEAR(rb.position().z, 5, 1e-5f);
}

struct ConstraintCase {
    // One or more kFreeze values joined with bitwise or.
    int flags;
    Vector3 expectMoved;  // 1 where the position may change under velocity (1, 1, 1) and gravity off
};

class Constraints : public PhysicsTest, public ::testing::WithParamInterface<ConstraintCase> {};

TEST_P(Constraints, FrozenAxesDoNotMove) {
    const ConstraintCase c = GetParam();
    eng::Rigidbody& rb = CapsuleBody("Body", {0, 10, 0});
    rb.useGravity(false);
    rb.constraints(c.flags);
    rb.velocity({1, 1, 1});
    rb.angularVelocity({1, 1, 1});
    Vector3 p0 = rb.position();
    Vector3 e0 = rb.transform().eulerAngles();
    Steps(10);
    Vector3 d = rb.position() - p0;
    // Ten steps of 0.02 seconds at speed 1 make 0.2 units on a free axis and 0 on a frozen one.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(d[i], c.expectMoved[i] * 0.2f, 1e-4f) << "axis " << i;
    Vector3 w = rb.angularVelocity();
    // Comparing two truth values tests both directions: a frozen axis must have exactly zero spin,
    // and a free one must still have some.
    EXPECT_EQ(w.x == 0, (c.flags & eng::kFreezeRotationX) != 0);
    EXPECT_EQ(w.y == 0, (c.flags & eng::kFreezeRotationY) != 0);
    EXPECT_EQ(w.z == 0, (c.flags & eng::kFreezeRotationZ) != 0);
    // The orientation can be expected to stay put only when all three rotation bits are set; with
    // fewer, the remaining spin turns the body.
    if ((c.flags & eng::kFreezeRotation) == eng::kFreezeRotation) {
        EXPECT_NEAR(Vector3::Distance(rb.transform().eulerAngles(), e0), 0, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Flags, Constraints,
                         ::testing::Values(ConstraintCase{eng::kFreezeNone, {1, 1, 1}},
                                           ConstraintCase{eng::kFreezePositionX, {0, 1, 1}},
                                           ConstraintCase{eng::kFreezePositionY, {1, 0, 1}},
                                           ConstraintCase{eng::kFreezePositionZ, {1, 1, 0}},
                                           ConstraintCase{eng::kFreezePosition, {0, 0, 0}},
                                           ConstraintCase{eng::kFreezeRotation | eng::kFreezePositionY,
                                                          {1, 0, 1}},
                                           ConstraintCase{eng::kFreezeAll, {0, 0, 0}}));

// Scene files may hold these flags as plain numbers, so changing a value would change what such
// files mean. The group values are sums of their parts: 14 = 2 + 4 + 8, 112 = 16 + 32 + 64 and 126
// = 14 + 112.
TEST_F(PhysicsTest, ConstraintFlagValues) {
    EXPECT_EQ(eng::kFreezePositionX, 2);
    EXPECT_EQ(eng::kFreezePositionY, 4);
    EXPECT_EQ(eng::kFreezePositionZ, 8);
    EXPECT_EQ(eng::kFreezeRotationX, 16);
    EXPECT_EQ(eng::kFreezeRotationY, 32);
    EXPECT_EQ(eng::kFreezeRotationZ, 64);
    EXPECT_EQ(eng::kFreezePosition, 14);
    EXPECT_EQ(eng::kFreezeRotation, 112);
    EXPECT_EQ(eng::kFreezeAll, 126);
}

TEST_F(PhysicsTest, FrozenYBodyOnTheGroundIsNotLifted) {
    // Bots freeze y with gravity off; a contact pushing straight up must not fight the constraint.
    Tile("Tile", {0, -0.5f, 0}, {20, 1, 20});
    eng::Rigidbody& rb = CapsuleBody("Bot", {0, -0.1f, 0});  // slightly sunk into the floor
    rb.useGravity(false);
    rb.constraints(eng::kFreezePositionY | eng::kFreezeRotation);
    rb.velocity({0, 0, 5});
    Steps(10);
    // The overlap of 0.1 has to remain, because the only way out is along the frozen axis. The
    // forward run must not suffer either: 5 * 0.2 = 1 unit.
    EXPECT_NEAR(FeetOf(rb), -0.1f, 1e-5f);
    EXPECT_NEAR(rb.position().z, 1, 1e-3f);
}

TEST_F(PhysicsTest, IgnoredLayersPassThrough) {
    eng::BoxCollider& floor = Tile("Floor", {0, -0.5f, 0}, {10, 1, 10});
    floor.gameObject().layer(8);
    eng::Rigidbody& rb = CapsuleBody("Runner", {0, 1, 0});
    rb.gameObject().layer(9);
    eng::Physics::IgnoreLayerCollision(8, 9);
    // Asked with the layers swapped, since ignoring a pair holds in both orders.
    EXPECT_TRUE(eng::Physics::GetIgnoreLayerCollision(9, 8));
    Steps(60);
    EXPECT_LT(FeetOf(rb), -2);
    eng::Physics::IgnoreLayerCollision(8, 9, false);
    EXPECT_FALSE(eng::Physics::GetIgnoreLayerCollision(8, 9));
}

TEST_F(PhysicsTest, DisabledColliderAndInactiveObjectDoNotBlock) {
    eng::BoxCollider& floorA = Tile("FloorA", {0, -0.5f, 0}, {4, 1, 4});
    eng::BoxCollider& floorB = Tile("FloorB", {10, -0.5f, 0}, {4, 1, 4});
    eng::Rigidbody& a = CapsuleBody("A", {0, 1, 0});
    eng::Rigidbody& b = CapsuleBody("B", {10, 1, 0});
    // Two separate ways to take a floor away: switching off the component, and deactivating the
    // object that owns it. The floors lie 10 units apart, so each body depends on its own.
    floorA.SetEnabled(false);
    floorB.gameObject().SetActive(false);
    Steps(60);
    EXPECT_LT(FeetOf(a), -2);
    EXPECT_LT(FeetOf(b), -2);
}

TEST_F(PhysicsTest, ColliderOnAChildMovesWithTheBodyOnTheParent) {
    Tile("Floor", {0, -0.5f, 0}, {10, 1, 10});
    eng::SceneObject& root = world.CreateObject("Runner");
    root.transform().position({0, 2, 0});
    // The body is added before the child and its collider exist, so a collider that arrives later
    // further down the hierarchy must still come to belong to it.
    eng::Rigidbody& rb = root.AddComponent<eng::Rigidbody>();
    eng::SceneObject& child = world.CreateObject("Body", &root.transform());
    child.transform().localPosition({0, 0.5f, 0});
    child.AddComponent<eng::SphereCollider>().radius(0.5f);
    Steps(100);
    EXPECT_NEAR(rb.position().y, 0, 0.01f);  // sphere centre 0.5 above the root, radius 0.5
}

// Scene files write the constraints by name; the plain numbers that older files hold still read.
class ConstraintField : public PhysicsTest {
protected:
    // The value is pasted into the scene text as raw JSON, so a string needs its own quotes. The
    // returned body must outlive later calls, because one test holds on to it while loading
    // others.
    eng::Rigidbody& Load(const std::string& value) {
        std::string text =
            R"({"name": "Body", "components": [{"type": "Rigidbody", "constraints": )" + value + "}]}";
        return *eng::SceneFile::BuildTemplate(eng::SceneFile::Parse(text, "body.json"), "body.json")
                    .GetComponent<eng::Rigidbody>();
    }
    // Returns an empty string when the value loads without error, which makes the caller's search
    // for a message fail. Other kinds of exception pass through and fail the test.
    std::string LoadError(const std::string& value) {
        try {
            Load(value);
        } catch (const eng::SceneFileError& e) {
            return e.what();
        }
        return "";
    }
    // Works only once the physics types are registered, which the fixture's constructor does
    // before any test body runs.
    const eng::FieldInfo& Field() {
        return *eng::Registry::Get().Find("Rigidbody")->FindField("constraints");
    }
};

TEST_F(ConstraintField, ReadsNamesAndNumbers) {
    // Names combine with bitwise or, so repeating a bit is harmless: FreezeAll with
    // FreezePositionX is 126 | 2 = 126. The three single rotation names add up to the group value
    // 112.
    const std::pair<const char*, int> cases[] = {
        {R"(["FreezeRotation"])", eng::kFreezeRotation},
        {R"(["FreezeRotationX", "FreezeRotationY", "FreezeRotationZ"])", eng::kFreezeRotation},
        {R"(["FreezePositionY", "FreezeRotationX"])", eng::kFreezePositionY | eng::kFreezeRotationX},
        {R"(["FreezeAll", "FreezePositionX"])", eng::kFreezeAll},
        {"[]", eng::kFreezeNone},
        {"112", eng::kFreezeRotation},
        {"0", eng::kFreezeNone},
    };
    for (const auto& [value, flags] : cases) EXPECT_EQ(Load(value).constraints(), flags) << value;
}

TEST_F(ConstraintField, RefusesUnknownNamesAndBits) {
    // A whole number is accepted in place of the list but not inside it. 113 is refused because
    // 112 + 1 sets the lowest bit, which has no name.
    const std::pair<const char*, const char*> cases[] = {
        {R"(["FreezeRotationW"])", "unknown flag \"FreezeRotationW\" (expected any of: FreezeAll,"},
        {R"("FreezeRotation")", "expected a list of flag names, got string"},
        {"[16]", "expected a flag name, got number"},
        {"113", "flags 113 hold bits that no name stands for"},
        {"1.5", "expected a list of flag names, got number"},
    };
    for (const auto& [value, message] : cases) {
        std::string error = LoadError(value);
        // The message must lead to the exact spot: the file label given to the loader, then the
        // path to the field, with 0 as the component's index.
        EXPECT_NE(error.find("body.json: at /components/0/constraints: "), std::string::npos) << error;
        EXPECT_NE(error.find(message), std::string::npos) << value << " gave: " << error;
    }
}

TEST_F(ConstraintField, WritesTheShortestListOfNames) {
    // A group name replaces its single flags and comes before any left over: 112 | 4 is written as
    // FreezeRotation and then FreezePositionY, not as four names.
    const std::pair<int, const char*> cases[] = {
        {eng::kFreezeRotation, R"(["FreezeRotation"])"},
        {eng::kFreezeAll, R"(["FreezeAll"])"},
        {eng::kFreezeRotation | eng::kFreezePositionY, R"(["FreezeRotation","FreezePositionY"])"},
        {eng::kFreezePositionX | eng::kFreezeRotationZ, R"(["FreezePositionX","FreezeRotationZ"])"},
        {eng::kFreezeNone, "[]"},
    };
    eng::Rigidbody& rb = Load("[]");
    for (const auto& [flags, written] : cases) {
        // One body is reused for all cases, so setting the flags must replace the earlier ones and
        // not add to them.
        rb.constraints(flags);
        nlohmann::json j = Field().write(rb);
        EXPECT_EQ(j.dump(), written);
        // Loads the written text into a new body, so the writer and the reader have to agree on
        // every name used in the table.
        EXPECT_EQ(Load(j.dump()).constraints(), flags) << "what is written reads back";
    }
}
