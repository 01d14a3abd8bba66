// Object creation helpers: placement at Tf records, names, child paths, primitives, timed destruction and
// the random scatters with their spacing and their bound.
#include "game/level/Crt.h"

#include <gtest/gtest.h>

#include "engine/core/Registry.h"
#include "engine/render/MeshRenderer.h"
#include "support/ExpectVec.h"
#include "tests/game/gameplay/GameWorld.h"

using eng::Vector3;
using game::Crt;
using game::RotType;

namespace {

using testsupport::ExpectVec;

// A component without data, there only to be looked up. It sits on the grandchild alone, so
// finding it proves that a child path was followed.
class Marker : public eng::Behaviour {
public:
    static void Bind(eng::TypeBuilder<Marker>&) {}
};

// Builds the template that the tests copy: Pf holds A, and A holds B. The renderer is on the root
// and the Marker on B, so a lookup on the wrong level gives null instead of passing by chance.
class CrtTest : public gametest::GameWorld {
protected:
    void SetUp() override {
        eng::Registry::Get().Add<Marker, eng::Behaviour>("CrtTestMarker");
        pf = &world.CreateDormant("Pf");
        // ScatterRotations relies on this yaw of 30: it is how a copy that kept its template's
        // rotation is recognised.
        pf->transform().localRotation(eng::Quaternion::Euler(0, 30, 0));
        eng::SceneObject& a = world.CreateDormant("A");
        a.transform().SetParent(&pf->transform(), false);
        eng::SceneObject& b = world.CreateDormant("B");
        b.transform().SetParent(&a.transform(), false);
        b.AddComponent<Marker>();
        pf->AddComponent<eng::MeshRenderer>();
    }
    eng::SceneObject* pf = nullptr;
};

}  // namespace

TEST_F(CrtTest, GoPlacesACopyAtTheRecordWithRotationAndScale) {
    eng::SceneObject& parent = eng::SceneObject::Create("Parent");
    parent.transform().position({10, 0, 0});
    // Yaw 90 turns forward from +z to +x, which the forward check below reads. The three scales
    // differ, so swapped axes would show.
    Tf tf({1, 2, 3}, Vector3{0, 90, 0}, {2, 3, 4});
    auto* ren = Crt::Go<eng::MeshRenderer>(*pf, tf, "", &parent.transform());
    ASSERT_NE(ren, nullptr);
    eng::Transform& t = ren->transform();
    ExpectVec(t.position(), {1, 2, 3});  // a world position, under the parent
    EXPECT_EQ(t.parent(), &parent.transform());
    ExpectVec(t.forward(), {1, 0, 0});
    EXPECT_EQ(t.localScale(), Vector3(2, 3, 4));
    EXPECT_EQ(ren->gameObject().name(), eng::Instantiate(*pf).name());  // an empty name keeps the copy's own
    EXPECT_EQ(Crt::Go<eng::MeshRenderer>(*pf, Tf(), "Named")->gameObject().name(), "Named");
    EXPECT_EQ(Crt::Go<Marker>(*pf, Tf()), nullptr);  // the root has no Marker
}

TEST_F(CrtTest, ChildPathsAndTimedDestruction) {
    // Each number in the path is a child index, taken from the copy's root: 0 is A, then 0 is B,
    // which has the Marker.
    Marker* m = Crt::GoChild<Marker>(*pf, Tf({0, 0, 5}), "0/0");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->gameObject().name(), "B");
    // A has a single child, so index 3 leads nowhere. The result is null, not an exception.
    EXPECT_EQ(Crt::GoChild<Marker>(*pf, Tf(), "0/3"), nullptr);
    EXPECT_EQ(Crt::GoChild<Marker>(*pf, Tf(), "0"), nullptr);  // A has no Marker
    // A space separates the indices as well as a slash does. With a lifetime of 0.5 the copy must
    // live at 0.3 s and be gone at 0.3 + 0.4 = 0.7 s.
    Marker* timed = Crt::DstGoChild<Marker>(*pf, Tf(), 0.5f, "0 0");
    ASSERT_NE(timed, nullptr);
    // The raw pointer can't be tested once its object is destroyed; the Ref turns false instead.
    eng::Ref<Marker> alive(timed);
    Seconds(0.3f);
    EXPECT_TRUE(alive);
    Seconds(0.4f);
    EXPECT_FALSE(alive);
}

TEST_F(CrtTest, TheEffectTakesItsColourAndGoesAfterASecond) {
    eng::SceneObject* fx = Crt::Effect({1, 2, 3}, {0, 1, 0, 1});
    ASSERT_NE(fx, nullptr);
    ExpectVec(fx->transform().position(), {1, 2, 3});
    EXPECT_EQ(fx->GetComponent<eng::MeshRenderer>()->material().color, eng::Color(0, 1, 0, 1));
    eng::Ref<eng::SceneObject> alive(fx);
    // The two waits bracket the one-second life: still there at 0.9 s, gone at 1.1 s.
    Seconds(0.9f);
    EXPECT_TRUE(alive);
    Seconds(0.2f);
    EXPECT_FALSE(alive);
}

TEST_F(CrtTest, ScatterRotations) {
    // 45 differs from the template's 30, so the yaw shows which rotation was used: Def keeps 30,
    // Rot takes 45.
    const eng::Quaternion given = eng::Quaternion::Euler(0, 45, 0);
    eng::SceneObject& def = Crt::RndGo(Vector3{1, 0, 1}, {pf}, RotType::Def, given);
    EXPECT_NEAR(def.transform().eulerAngles().y, 30, 1e-3f);
    eng::SceneObject& rot = Crt::RndGo(Vector3{1, 0, 1}, {pf}, RotType::Rot, given);
    EXPECT_NEAR(rot.transform().eulerAngles().y, 45, 1e-3f);
    eng::SceneObject& rnd = Crt::RndGo(Vector3{1, 0, 1}, {pf}, RotType::Rnd, given);
    ExpectVec(rnd.transform().up(), {0, 1, 0});  // a heading only
    // With no template to choose from, the call throws and does not return an object.
    EXPECT_THROW(Crt::RndGo(Vector3{}, {}, RotType::Def), std::out_of_range);
    EXPECT_EQ(Crt::RndGos({0, 0, 0}, {5, 0, 5}, {pf}, 7, RotType::Def).size(), 7u);
}

TEST_F(CrtTest, SpacedScatterKeepsItsSpacingCountsTheExistingAndGivesUpWhenTheBoxIsFull) {
    // The fixed seed makes the draws repeatable, so whether eleven more points fit does not change
    // from run to run.
    eng::Random::InitState(3);
    eng::SceneObject& existing = eng::SceneObject::Create("Existing");
    existing.transform().position({5, 0, 5});
    auto spaced = Crt::RndGos({0, 0, 0}, {10, 0, 10}, {&existing}, {pf}, 12, 2, RotType::Def);
    EXPECT_EQ(spaced.size(), 11u);  // the existing object counts towards the twelve
    std::vector<Vector3> points{existing.transform().position()};
    for (auto* o : spaced) points.push_back(o->transform().position());
    // Compares each pair once. Index 0 is the existing object, so new points must keep their
    // distance from it too.
    for (size_t i = 0; i < points.size(); ++i)
        for (size_t j = i + 1; j < points.size(); ++j) EXPECT_GE((points[i] - points[j]).magnitude(), 2);

    // A 4 × 4 box holds only a few points 3 apart: the scatter stops after its attempts with fewer.
    auto crowded = Crt::RndGos({0, 0, 0}, {4, 0, 4}, {pf}, 50, 3, RotType::Def);
    // The first point has nothing to collide with, so one is certain. Four can fit, one at each
    // corner, but five points in a 4 × 4 square can't all be more than 4/√2 ≈ 2.83 apart, which is
    // below 3.
    EXPECT_GE(crowded.size(), 1u);
    EXPECT_LE(crowded.size(), 4u);

    // Spacing 0 accepts every point.
    EXPECT_EQ(Crt::RndGos({0, 0, 0}, {0, 0, 0}, {pf}, 5, 0, RotType::Def).size(), 5u);
}
