#include <gtest/gtest.h>

#include <algorithm>

#include "CoreTestTypes.h"
#include "engine/core/Time.h"

using namespace coretest;
using eng::SceneObject;
using Strings = std::vector<std::string>;

class Lifecycle : public WorldTest {};

TEST_F(Lifecycle, FirstFrameRunsCallbacksInFrameOrder) {
    SceneObject::Create("a").AddComponent<Recorder>();
    // Awake and OnEnable run inside AddComponent, before any frame; Start waits for the first
    // frame.
    EXPECT_EQ(TakeCalls(), (Strings{"a.Awake", "a.OnEnable"}));
    world.Frame(0.02f);  // exactly one fixed step
    EXPECT_EQ(TakeCalls(), (Strings{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    world.Frame(0.005f);  // not enough time for a fixed step
    EXPECT_EQ(TakeCalls(), (Strings{"a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyDisablesThenDestroysAtEndOfFrameChildrenFirst) {
    auto& parent = SceneObject::Create("p");
    parent.AddComponent<Recorder>();
    auto& child = SceneObject::Create("c", &parent.transform());
    child.AddComponent<Recorder>();
    Frames(1);
    TakeCalls();
    // The Ref shows when the object is really gone: it still holds after Destroy and turns empty
    // once the frame has ended.
    eng::Ref<SceneObject> childRef = &child;
    eng::Destroy(parent);
    EXPECT_TRUE(TakeCalls().empty()) << "destruction waits for the end of the frame";
    EXPECT_TRUE(childRef);
    world.Frame(0.001f);
    Strings calls = TakeCalls();
    // The frame still runs its ordinary callbacks before the teardown, so only the last four
    // entries are compared.
    Strings teardown(calls.end() - 4, calls.end());
    EXPECT_EQ(teardown, (Strings{"c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"}));
    EXPECT_FALSE(childRef);
}

TEST_F(Lifecycle, ObjectsCreatedDuringAFrameStartNextFrame) {
    auto& a = SceneObject::Create("a");
    a.AddComponent<Recorder>().spawnOnUpdate = true;
    world.Frame(0.001f);
    Strings calls = TakeCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "spawned.Awake"), calls.end());
    // The new object wakes at once but takes no part in the frame that created it.
    EXPECT_EQ(std::find(calls.begin(), calls.end(), "spawned.Update"), calls.end());
    world.Frame(0.001f);
    calls = TakeCalls();
    // Start of the waiting object comes first in the next frame, ahead of the callbacks of a,
    // which is older.
    EXPECT_EQ(calls[0], "spawned.Start");
    EXPECT_NE(std::find(calls.begin(), calls.end(), "spawned.Update"), calls.end());
}

TEST_F(Lifecycle, ObjectsCreatedInAFixedStepStartNextFrameToo) {
    auto& a = SceneObject::Create("a");
    a.AddComponent<Recorder>().spawnOnFixedUpdate = true;
    // A full 0.02 is needed for a fixed step to run at all, and that step is what spawns the
    // object.
    world.Frame(0.02f);
    Strings calls = TakeCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "spawned.Awake"), calls.end());
    // Nothing else is created from here on: the new behaviour must not wait for another creation.
    world.Frame(0.02f);
    calls = TakeCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "spawned.Start"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "spawned.FixedUpdate"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "spawned.Update"), calls.end());
}

TEST_F(Lifecycle, ObjectDestroyedDuringUpdateIsSkippedByLaterCallbacks) {
    auto& a = SceneObject::Create("a");
    a.AddComponent<Recorder>().destroySelfOnUpdate = true;
    Frames(1);
    // LateUpdate is missing because the object destroyed itself in Update, though OnDisable and
    // OnDestroy still follow at the end of the frame. FixedUpdate is missing because the frame is
    // shorter than a fixed step.
    EXPECT_EQ(TakeCalls(),
              (Strings{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(Lifecycle, InactiveObjectWakesWhenFirstActivated) {
    auto& parent = SceneObject::Create("p");
    parent.SetActive(false);
    auto& child = SceneObject::Create("c", &parent.transform());
    child.AddComponent<Recorder>();
    Frames(2);
    EXPECT_TRUE(TakeCalls().empty()) << "nothing runs under an inactive parent";
    // The child itself was not switched off; it counts as inactive because of its parent.
    EXPECT_FALSE(child.activeInHierarchy());
    parent.SetActive(true);
    // Waking happens within SetActive, without waiting for a frame, and only Start is left to the
    // next one.
    EXPECT_EQ(TakeCalls(), (Strings{"c.Awake", "c.OnEnable"}));
    Frames(1);
    EXPECT_EQ(TakeCalls()[0], "c.Start");
    parent.SetActive(false);
    EXPECT_EQ(TakeCalls(), (Strings{"c.OnDisable"}));
    parent.SetActive(true);
    EXPECT_EQ(TakeCalls(), (Strings{"c.OnEnable"})) << "Awake and Start run once";
}

TEST_F(Lifecycle, DisabledBehaviourIsNotTickedAndStartWaitsForEnable) {
    auto& r = SceneObject::Create("a").AddComponent<Recorder>();
    r.SetEnabled(false);
    // Drops the calls made by adding and then disabling the component, so that the later list
    // begins with the second OnEnable.
    TakeCalls();
    Frames(2);
    EXPECT_TRUE(TakeCalls().empty());
    r.SetEnabled(true);
    Frames(1);
    Strings calls = TakeCalls();
    EXPECT_EQ(calls[0], "a.OnEnable");
    EXPECT_EQ(calls[1], "a.Start");
}

TEST_F(Lifecycle, ExecutionOrderBeatsCreationOrder) {
    // Created in the opposite order to the one expected, so that creation order alone could not
    // pass the test.
    SceneObject::Create("late").AddComponent<Recorder>();
    SceneObject::Create("early").AddComponent<Early>();
    TakeCalls();
    world.Frame(0.001f);
    Strings calls = TakeCalls();
    auto early = std::find(calls.begin(), calls.end(), "early.EarlyUpdate");
    auto late = std::find(calls.begin(), calls.end(), "late.Update");
    ASSERT_NE(early, calls.end());
    EXPECT_LT(early, late);
}

TEST_F(Lifecycle, OnlyOverriddenCallbacksAreTicked) {
    // The callbacks field is a bit mask with one bit for each overridden callback. Comparing the
    // whole mask shows that no other bit is set, while the Recorder check tests a single bit.
    EXPECT_EQ(eng::TypeSlot<UpdateOnly>::info->callbacks, uint32_t(eng::kCallUpdate));
    EXPECT_EQ(eng::TypeSlot<Recorder>::info->callbacks & eng::kCallOnGUI, 0u);
    auto& u = SceneObject::Create("u").AddComponent<UpdateOnly>();
    Frames(3);
    EXPECT_EQ(u.updates, 3);
}

TEST_F(Lifecycle, TimeScaleZeroStopsFixedStepsAndGameTime) {
    SceneObject::Create("a").AddComponent<Recorder>();
    Frames(1);
    TakeCalls();
    // A scale of zero stops game time but not frames: ten frames still give ten Updates, each with
    // a deltaTime of 0, and no fixed step comes due because no game time gathers.
    eng::Time::timeScale(0);
    float t = eng::Time::time();
    Frames(10);
    Strings calls = TakeCalls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "a.FixedUpdate"), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "a.Update"), 10);
    EXPECT_EQ(eng::Time::time(), t);
    EXPECT_EQ(eng::Time::deltaTime(), 0.0f);
}

// A stalled frame runs at most 8 physics steps, and the time beyond them is dropped rather than caught
// up later, so one long frame cannot snowball into the next ones.
TEST_F(Lifecycle, ALongFrameRunsAtMostEightFixedStepsAndDropsTheRest) {
    SceneObject::Create("a").AddComponent<Recorder>();
    Frames(1);
    TakeCalls();
    auto steps = [this](float dt) {
        world.Frame(dt);
        Strings calls = TakeCalls();
        return std::count(calls.begin(), calls.end(), "a.FixedUpdate");
    };
    EXPECT_EQ(steps(0.16f), 8);  // exactly eight steps' worth
    EXPECT_EQ(steps(1.0f), 8);   // a second (clamped to a third): sixteen wanted
    EXPECT_EQ(steps(0.02f), 1) << "the dropped time is not caught up";
    eng::Time::timeScale(4);
    EXPECT_EQ(steps(0.1f), 8);  // twenty steps of scaled time
    eng::Time::timeScale(1);
}

TEST_F(Lifecycle, QuitReachesEveryAwakeBehaviourOnce) {
    SceneObject::Create("a").AddComponent<Recorder>();
    Frames(1);
    TakeCalls();
    world.Shutdown();
    // The second call must be harmless and must not send OnApplicationQuit again.
    world.Shutdown();
    EXPECT_EQ(TakeCalls(), (Strings{"a.OnApplicationQuit"}));
}

TEST_F(Lifecycle, LookupsSkipInactiveUnlessAsked) {
    auto& a = SceneObject::Create("alpha");
    a.tag("Player");
    a.AddComponent<Fields>();
    auto& b = SceneObject::Create("beta");
    b.AddComponent<Fields>();
    b.SetActive(false);
    EXPECT_EQ(world.Find("alpha"), &a);
    EXPECT_EQ(world.Find("beta"), nullptr);
    EXPECT_EQ(world.FindWithTag("Player"), &a);
    EXPECT_EQ(world.FindObjectsOfType<Fields>().size(), 1u);
    EXPECT_EQ(world.FindObjectsOfType<Fields>(true).size(), 2u);
    // Comparing addresses shows that the single lookup skips the inactive beta as well.
    EXPECT_EQ(&world.FindObjectOfType<Fields>()->gameObject(), &a);
}
