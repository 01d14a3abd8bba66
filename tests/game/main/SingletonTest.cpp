/*
 * Checks that a singleton service is made on first use, outlives scene loads, and gives way to a
 * new copy when it was placed in a scene. The same fixture also covers the pointer and time
 * shortcuts, through a probe component that counts what it sees each frame. Scene loads are
 * followed by a frame before their result is checked.
 */
#include "game/main/Singleton.h"

#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "game/main/A.h"
#include "game/main/SpineFixture.h"

namespace {

/// A service with no behaviour of its own.
class TestService : public game::Singleton<TestService> {};

class SingletonTest : public spinetest::SpineTest {
protected:
    // The templated base is registered first, because the service's own entry names it as its
    // base.
    SingletonTest() {
        eng::Registry::Get().Add<game::Singleton<TestService>, game::MB>("Singleton<TestService>");
        eng::Registry::Get().Add<TestService, game::Singleton<TestService>>("TestService");
    }
    int ServiceObjects() { return int(eng::FindObjectsOfType<TestService>(true).size()); }
};

TEST_F(SingletonTest, MadeOnceOnDemandNamedAfterTheTypeAndKeptAcrossReloads) {
    TestService& first = TestService::Instance();
    EXPECT_EQ(first.gameObject().name(), "TestService");
    EXPECT_EQ(&TestService::Instance(), &first);
    EXPECT_EQ(ServiceObjects(), 1);
    world.LoadScene("Other");
    Frames(1);
    EXPECT_EQ(&TestService::Instance(), &first);
    EXPECT_EQ(ServiceObjects(), 1);
}

TEST_F(SingletonTest, PlacedServiceIsFoundThenReplacedByTheReloadedScenesCopy) {
    auto build = [] { return &eng::SceneObject::Create("Placed").AddComponent<TestService>(); };
    // Replaces the base fixture's builder, which only records names, so that the reload really
    // places a second copy.
    world.SetSceneBuilder([&](const std::string&) { build(); });
    TestService* placed = build();
    EXPECT_EQ(&TestService::Instance(), placed);
    EXPECT_EQ(ServiceObjects(), 1);
    const eng::ObjectId before = placed->id();  // the address may be reused, the id is not
    world.LoadScene("Main");
    Frames(1);
    TestService& now = TestService::Instance();
    EXPECT_FALSE(eng::Object::Resolve(before));
    EXPECT_NE(now.id(), before);
    EXPECT_EQ(now.gameObject().name(), "Placed");
    EXPECT_EQ(ServiceObjects(), 1);
}

// The offset is (1 - n) / 2, which centres n slots one unit apart on zero: four slots start at
// -1.5 and end at 1.5.
TEST(AStart, OffsetOfTheFirstSlot) {
    const std::pair<int, float> cases[] = {{1, 0}, {2, -0.5f}, {3, -1}, {4, -1.5f}, {5, -2}};
    for (auto [n, want] : cases) EXPECT_EQ(game::A::Start(n), want) << n;
}

/// Records the pointer shortcuts and the frame time every frame.
class InputProbe : public game::MB {
public:
    // The bools add up as 0 or 1, so each counter holds the number of frames on which its shortcut
    // was true.
    void Update() override {
        downs += IsDown();
        ups += IsUp();
        clicks += IsClick();
        lastDT = DT();
    }
    int downs = 0, ups = 0, clicks = 0;
    // Starts at a value no frame time can have, so a probe that never ran is not taken for a
    // paused one.
    float lastDT = -1;
};

// Holding for three frames gives one down and three clicks; the three frames after release add one
// up and no click.
TEST_F(SingletonTest, DownAndUpLastOneFrameClickEveryFrameHeldAndDTStopsWhenPaused) {
    eng::Registry::Get().Add<InputProbe, game::MB>("InputProbe");
    auto& probe = eng::SceneObject::Create("Probe").AddComponent<InputProbe>();
    eng::Input::InjectPointer(true, {10, 20});
    Frames(3);
    EXPECT_EQ(game::A::MP(), (eng::Vector3{10, 20, 0}));
    eng::Input::InjectPointer(false, {10, 20});
    Frames(3);
    EXPECT_EQ(probe.downs, 1);
    EXPECT_EQ(probe.ups, 1);
    EXPECT_EQ(probe.clicks, 3);
    EXPECT_FLOAT_EQ(probe.lastDT, 1.0f / 60);
    eng::Time::timeScale(0);
    Frames(1);
    EXPECT_EQ(probe.lastDT, 0);
}

}  // namespace
