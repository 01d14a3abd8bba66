// The broad phase keeps its sorted order from step to step: what game code changes between steps (a
// moved, re-parented, added, removed or resized collider) must still be found where it now is.
#include <algorithm>
#include <functional>
#include <ostream>
#include <random>
#include <set>

#include "engine/physics/Geometry_internal.h"
#include "tests/engine/physics/PhysicsFixture.h"

using eng::Vector3;
using phystest::Notices;
using phystest::PhysicsTest;

namespace {

class BroadphaseTest : public PhysicsTest {
public:
    // The changes below are written as free functions of the fixture.
    using PhysicsTest::Steps;
    using PhysicsTest::Tile;
    using PhysicsTest::world;

    // A row of 60 unit boxes along z (one per unit, "Box0" ... "Box59") and a runner body above them
    // moving forward: the kept order is in use after the first steps.
    BroadphaseTest() {
        for (int i = 0; i < 60; ++i)
            boxes.push_back(&Tile("Box" + std::to_string(i), {0, 0, float(i)}, {1, 1, 1}));
        runner = &CapsuleBody("Runner", {0, 3, 0});
        runner->useGravity(false);
        runner->velocity({0, 0, 5});
        Steps(3);
    }

    // The names of the solid colliders whose bounds overlap a unit cube around centre.
    std::set<std::string> SolidsAt(Vector3 centre) {
        std::vector<eng::Collider*> found;
        eng::geom::Aabb box{centre - Vector3{0.5f, 0.5f, 0.5f}, centre + Vector3{0.5f, 0.5f, 0.5f}};
        physics.QuerySolids(box, eng::Physics::kAllLayers, found);
        std::set<std::string> names;
        for (eng::Collider* c : found) names.insert(c->gameObject().name());
        return names;
    }

    std::vector<eng::BoxCollider*> boxes;
    eng::Rigidbody* runner;
};

// A change a script makes between steps, where the changed box must be found afterwards and where it
// must no longer be.
struct Change {
    const char* name;
    std::function<void(BroadphaseTest&)> apply;
    Vector3 lookAt;
    std::string expected;  // found at lookAt ("" for nothing to look for)
    Vector3 formerPlace;
    std::string gone;  // no longer found at formerPlace ("" for nothing to check)
};

void PrintTo(const Change& c, std::ostream* os) {
    *os << c.name;
}

class BroadphaseChange : public BroadphaseTest, public ::testing::WithParamInterface<Change> {};

TEST_P(BroadphaseChange, IsFoundAtItsNewPlaceAfterTheNextStep) {
    const Change& c = GetParam();
    c.apply(*this);
    Steps(1);
    if (!c.expected.empty()) {
        EXPECT_TRUE(SolidsAt(c.lookAt).count(c.expected));
        eng::RaycastHit hit;
        ASSERT_TRUE(physics.Raycast(c.lookAt + Vector3{0, 5, 0}, {0, -1, 0}, hit, 10,
                                    eng::Physics::kAllLayers, eng::QueryTriggers::Collide));
        EXPECT_EQ(hit.collider->gameObject().name(), c.expected);
    }
    if (!c.gone.empty()) {
        EXPECT_FALSE(SolidsAt(c.formerPlace).count(c.gone));
    }
}

INSTANTIATE_TEST_SUITE_P(
    ScriptChanges, BroadphaseChange,
    ::testing::Values(
        Change{"MovedFarAhead",
               [](BroadphaseTest& t) {
                   t.boxes[5]->transform().position({0, 10, 50.5f});
               },
               {0, 10, 50.5f},
               "Box5",
               {0, 0, 5},
               "Box5"},
        Change{"MovedFarBack",
               [](BroadphaseTest& t) {
                   t.boxes[55]->transform().position({0, 10, 2.5f});
               },
               {0, 10, 2.5f},
               "Box55",
               {0, 0, 55},
               "Box55"},
        Change{"MovedWithItsParent",
               [](BroadphaseTest& t) {
                   eng::SceneObject& row = t.world.CreateObject("Row");
                   t.boxes[20]->transform().SetParent(&row.transform());
                   t.Steps(1);
                   row.transform().position({0, 10, 20});  // only the parent's placement changes now
               },
               {0, 10, 40},
               "Box20",
               {0, 0, 20},
               "Box20"},
        Change{"Added",
               [](BroadphaseTest& t) {
                   t.Tile("New", {0, 10, 30}, {1, 1, 1});
               },
               {0, 10, 30},
               "New",
               {},
               ""},
        Change{"Disabled",
               [](BroadphaseTest& t) { t.boxes[40]->SetEnabled(false); },
               {},
               "",
               {0, 0, 40},
               "Box40"},
        Change{"Resized",
               [](BroadphaseTest& t) {
                   t.boxes[10]->size({1, 1, 21});
               },
               {0, 0, 19.8f},
               "Box10",
               {},
               ""}),
    [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

TEST_F(BroadphaseTest, TriggerMovedOntoTheRunnerAmongManyIsEnteredAndLeft) {
    // Triggers along the same row; one from far behind is moved onto the runner by game code.
    std::vector<eng::BoxCollider*> gates;
    for (int i = 0; i < 40; ++i) {
        eng::BoxCollider& g = Tile("Gate" + std::to_string(i), {5, 4, float(i)}, {1, 1, 0.2f});
        g.isTrigger(true);
        gates.push_back(&g);
    }
    runner->gameObject().AddComponent<phystest::ContactRecorder>();
    runner->velocity({});
    Steps(2);
    Notices().clear();
    Vector3 at = runner->position();
    gates[1]->transform().position(at);
    Steps(1);
    EXPECT_EQ(Notices(), std::vector<std::string>{"Runner:enter:Gate1"});
    gates[1]->transform().position({5, 4, 1});
    Steps(1);
    EXPECT_EQ(Notices(), (std::vector<std::string>{"Runner:enter:Gate1", "Runner:exit:Gate1"}));
}

TEST_F(PhysicsTest, LayerChangedBetweenStepsIsHonoured) {
    // A body at rest on a floor, inside a trigger; then game code moves the floor and the trigger to a
    // layer the body's layer ignores.
    eng::BoxCollider& floor = Tile("Floor", {0, -0.5f, 0}, {10, 1, 10});
    eng::BoxCollider& zone = Tile("Zone", {0, 1, 0}, {4, 4, 4});
    zone.isTrigger(true);
    eng::Rigidbody& rb = CapsuleBody("Runner", {0, 0.01f, 0});
    rb.gameObject().AddComponent<phystest::ContactRecorder>();
    eng::Physics::IgnoreLayerCollision(0, 8);
    Steps(30);
    ASSERT_GT(rb.position().y, 0.5f);
    EXPECT_EQ(Notices(), std::vector<std::string>{"Runner:enter:Zone"});
    floor.gameObject().layer(8);
    zone.gameObject().layer(8);
    Steps(60);
    EXPECT_LT(rb.position().y, -2) << "the floor's new layer lets the body through";
    EXPECT_EQ(Notices(), (std::vector<std::string>{"Runner:enter:Zone", "Runner:exit:Zone"}));
}

// Many bodies moving both ways along the track while a script moves, resizes, disables and adds static
// boxes between steps: every query must agree with a check of every collider, and the order must stay
// sorted (colliders come back by their lower bound along the track).
TEST_F(PhysicsTest, KeptOrderAgreesWithACheckOfEveryColliderUnderChurn) {
    std::mt19937 rng(12345);
    std::uniform_real_distribution<float> along(0, 100), across(-3, 3), unit(0, 1);
    std::vector<eng::BoxCollider*> statics;
    for (int i = 0; i < 200; ++i) {
        statics.push_back(&Tile("S" + std::to_string(i), {across(rng), across(rng), along(rng)}, {1, 1, 1}));
        if (i % 7 == 0) {  // some keys tie exactly
            statics.push_back(&Tile("T" + std::to_string(i),
                                    {across(rng), 5, statics.back()->transform().position().z}, {1, 1, 1}));
        }
    }
    std::vector<eng::Rigidbody*> bodies;
    for (int i = 0; i < 6; ++i) {
        eng::Rigidbody& b = BoxBody("B" + std::to_string(i), {across(rng), 10 + float(i), along(rng)});
        b.useGravity(false);
        b.velocity({0, 0, i % 2 ? 15.0f : -15.0f});
        bodies.push_back(&b);
    }
    auto all = world.FindObjectsOfType<eng::Collider>();
    for (int step = 0; step < 120; ++step) {
        for (int k = 0; k < 3; ++k) {
            eng::BoxCollider& s = *statics[size_t(unit(rng) * float(statics.size() - 1))];
            switch (step % 4) {
                case 0:
                    s.transform().position({across(rng), across(rng), along(rng)});
                    break;
                case 1:
                    s.size({1, 1, 1 + 4 * unit(rng)});
                    break;
                case 2:
                    s.SetEnabled(!s.enabled());
                    break;
                default:
                    statics.push_back(
                        &Tile("N" + std::to_string(step), {across(rng), 0, along(rng)}, {1, 1, 1}));
            }
        }
        Steps(1);
        all = world.FindObjectsOfType<eng::Collider>();
        for (int q = 0; q < 5; ++q) {
            Vector3 c{across(rng), across(rng) + 4, along(rng)};
            eng::geom::Aabb box{c - Vector3{2, 6, 3}, c + Vector3{2, 6, 3}};
            std::vector<eng::Collider*> found;
            physics.QuerySolids(box, eng::Physics::kAllLayers, found);
            std::set<eng::Collider*> got(found.begin(), found.end()), expected;
            for (eng::Collider* col : all) {
                eng::Bounds b = col->bounds();
                if (col->isActiveAndEnabled() && !col->isTrigger() &&
                    eng::geom::Aabb{b.min, b.max}.Overlaps(box))
                    expected.insert(col);
            }
            ASSERT_EQ(got, expected) << "step " << step << " query " << q;
            for (size_t i = 1; i < found.size(); ++i)
                ASSERT_LE(found[i - 1]->bounds().min.z, found[i]->bounds().min.z) << "step " << step;
        }
    }
}

}  // namespace
