/*
 * Covers scene changes, object lifetime and transform placement in a running world. A requested
 * load or a destroy takes effect as frames are run, so the tests hold objects through Ref, which
 * turns false once its target is gone, and step the world between checks. The log of recorded
 * callbacks is emptied before the part under test, so that counts cover that part alone.
 */
#include <gtest/gtest.h>

#include "CoreTestTypes.h"
#include "engine/core/Log.h"

using namespace coretest;
using eng::SceneObject;

class SceneLoads : public WorldTest {};

TEST_F(SceneLoads, LoadReplacesTheSceneAtEndOfFrameAndRefsGoFalse) {
    world.LoadSceneNow("Other");
    eng::Ref<SceneObject> old = world.Find("OtherRoot");
    ASSERT_TRUE(old);
    auto& survivor = SceneObject::Create("survivor");
    survivor.AddComponent<Recorder>();
    eng::DontDestroyOnLoad(survivor);
    // Lets the survivor go through its first frame, so its start-up calls are dropped from the log
    // before the reload.
    Frames(1);
    TakeCalls();

    world.LoadScene("Other");
    EXPECT_TRUE(old) << "the load waits for the end of the frame";
    world.Frame(0.001f);
    EXPECT_FALSE(old);
    eng::Ref<SceneObject> fresh = world.Find("OtherRoot");
    EXPECT_TRUE(fresh);
    // Both objects carry the same name, so the id is what tells the reloaded one from the old.
    EXPECT_NE(fresh.id(), old.id());
    EXPECT_TRUE(world.Find("survivor")) << "objects marked to survive loads stay";
    // The immediate load at the top and the deferred one each count once.
    EXPECT_EQ(world.activeScene().loadCount(), 2);
    std::vector<std::string> calls = TakeCalls();
    auto count = [&](const char* s) { return std::count(calls.begin(), calls.end(), s); };
    EXPECT_EQ(count("OtherRoot.OnDestroy"), 1);
    EXPECT_EQ(count("OtherRoot.Awake"), 1);
    EXPECT_EQ(count("survivor.OnDestroy"), 0);
}

TEST_F(SceneLoads, BrokenSceneIsReportedAndTheWorldGoesOn) {
    std::vector<std::string> errors;
    int id = eng::Log::AddListener([&](eng::LogLevel l, std::string_view m) {
        if (l >= eng::LogLevel::Error) errors.emplace_back(m);
    });
    world.LoadScene("DoesNotExist");
    // The request itself reports nothing here; the missing file is found when the frame carries
    // out the load.
    world.Frame(0.001f);
    eng::Log::RemoveListener(id);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("DoesNotExist.json: file not found"), std::string::npos) << errors[0];
}

TEST_F(SceneLoads, RefsSurviveSlotReuse) {
    eng::Ref<SceneObject> a = &SceneObject::Create("a");
    eng::Destroy(*a);
    // Destroy is deferred, so a frame has to pass before the slot can be free for b.
    Frames(1);
    SceneObject& b = SceneObject::Create("b");
    EXPECT_FALSE(a) << "a new object in the freed slot is not the old one";
    EXPECT_TRUE(eng::Ref<SceneObject>(&b));
}

TEST_F(SceneLoads, DestroyAfterDelayUsesGameTime) {
    eng::Ref<SceneObject> a = &SceneObject::Create("a");
    eng::Destroy(*a, 0.1f);
    // Frames are about 1/60 s: five make 0.083 s, short of the delay, and seven make 0.117 s.
    Frames(5);
    EXPECT_TRUE(a);
    Frames(2);
    EXPECT_FALSE(a);
}

TEST_F(SceneLoads, TransformHierarchyPlacement) {
    auto& parent = SceneObject::Create("p");
    parent.transform().position({0, 0, 10});
    parent.transform().eulerAngles({0, 90, 0});
    parent.transform().localScale({2, 2, 2});
    auto& child = SceneObject::Create("c", &parent.transform());
    // The parent doubles this offset to (0, 0, 2), turns it by 90 degrees to (2, 0, 0) and adds
    // its position, which gives (2, 0, 10).
    child.transform().localPosition({0, 0, 1});
    eng::Vector3 p = child.transform().position();
    EXPECT_NEAR(p.x, 2, 1e-5);
    EXPECT_NEAR(p.z, 10, 1e-5);
    EXPECT_NEAR(child.transform().InverseTransformPoint(p).z, 0, 1e-5) << "own origin";
    EXPECT_NEAR(parent.transform().InverseTransformPoint(p).z, 1, 1e-5);
    // Keeping the world placement means that the local values must change: the parent's scale of 2
    // moves into the child.
    child.transform().SetParent(nullptr, true);
    EXPECT_NEAR(child.transform().position().x, 2, 1e-5) << "world placement kept";
    EXPECT_NEAR(child.transform().lossyScale().x, 2, 1e-5);
    // The offset from the pivot is (2, 0, 0); a quarter turn about y takes it to (0, 0, -2), so z
    // becomes 10 - 2 = 8.
    child.transform().RotateAround({0, 0, 10}, {0, 1, 0}, 90);
    EXPECT_NEAR(child.transform().position().z, 8, 1e-4);
    child.transform().LookAt({0, 0, 100});
    EXPECT_NEAR(eng::Vector3::Dot(child.transform().forward(),
                                  (eng::Vector3(0, 0, 100) - child.transform().position()).normalized()),
                1, 1e-5);
}
