// Each frame phase walks only the behaviours whose type overrides its callback. These cases pin what
// those lists must keep from the single list they come from: the execution order, and no call into a
// behaviour that is gone (its entry is cleared in every list, also in the middle of a phase).
#include <gtest/gtest.h>

#include "CoreTestTypes.h"

using namespace coretest;
using eng::SceneObject;
using Strings = std::vector<std::string>;

namespace {

// Draws in the UI phase only; notes its calls.
class GuiNote : public eng::Behaviour {
public:
    void OnGUI() override { Calls().push_back(name() + ".OnGUI"); }
};

// Loads another scene from its Update (at once, as tools and tests may).
class SceneSwitcher : public eng::Behaviour {
public:
    void Update() override {
        Calls().push_back(name() + ".Update");
        if (!done) {
            done = true;
            eng::World::Get().LoadSceneNow("next");
        }
    }
    static inline bool done = false;
};

class TickLists : public WorldTest {
protected:
    TickLists() {
        eng::Registry::Get().Add<GuiNote, eng::Behaviour>("TickListsGuiNote");
        eng::Registry::Get().Add<SceneSwitcher, eng::Behaviour>("TickListsSceneSwitcher");
        SceneSwitcher::done = false;
        world.SetSceneBuilder(
            [](const std::string&) { SceneObject::Create("fresh").AddComponent<UpdateOnly>(); });
    }
    Strings Gui() {
        Strings seen;
        world.ForEachBehaviour(eng::kCallOnGUI, [&](eng::Behaviour& b) { seen.push_back(b.name()); });
        return seen;
    }
};

TEST_F(TickLists, EachPhaseKeepsExecutionOrderThenCreationOrder) {
    SceneObject::Create("r1").AddComponent<Recorder>();
    SceneObject::Create("e1").AddComponent<Early>();
    SceneObject::Create("r2").AddComponent<Recorder>();
    SceneObject::Create("e2").AddComponent<Early>();
    Frames(1);
    TakeCalls();
    world.Frame(0.001f);  // no fixed step
    EXPECT_EQ(TakeCalls(), (Strings{"e1.EarlyUpdate", "e2.EarlyUpdate", "r1.Update", "r2.Update",
                                    "r1.LateUpdate", "r2.LateUpdate"}));
}

TEST_F(TickLists, UiPhaseVisitsOnlyLiveActiveGuiBehaviours) {
    SceneObject& a = SceneObject::Create("a");
    a.AddComponent<GuiNote>();
    SceneObject::Create("plain").AddComponent<Recorder>();
    SceneObject& b = SceneObject::Create("b");
    auto& bGui = b.AddComponent<GuiNote>();
    SceneObject& c = SceneObject::Create("c");
    c.AddComponent<GuiNote>();
    Frames(1);
    TakeCalls();
    EXPECT_EQ(Gui(), (Strings{"a", "b", "c"}));
    c.SetActive(false);
    eng::Destroy(bGui);
    Frames(1);  // b's component goes at the end of this frame
    TakeCalls();
    EXPECT_EQ(Gui(), (Strings{"a"}));
    SceneObject::Create("d").AddComponent<GuiNote>();
    EXPECT_EQ(Gui(), (Strings{"a"})) << "a behaviour joins the lists at the next frame's start";
    Frames(1);
    EXPECT_EQ(Gui(), (Strings{"a", "d"}));
}

TEST_F(TickLists, DestroyedComponentLeavesEveryPhase) {
    SceneObject& o = SceneObject::Create("o");
    auto& rec = o.AddComponent<Recorder>();
    auto& other = SceneObject::Create("other").AddComponent<UpdateOnly>();
    Frames(1);
    eng::Destroy(rec);
    Frames(1);
    TakeCalls();
    world.Frame(0.02f);  // a fixed step, Update and LateUpdate
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_EQ(other.updates, 3);
}

TEST_F(TickLists, SceneLoadedInsideUpdateSkipsTheOldSceneRestOfThePhase) {
    SceneObject::Create("switcher").AddComponent<SceneSwitcher>();
    auto& later = SceneObject::Create("later").AddComponent<Recorder>();
    Frames(1);  // the switcher runs first, tears down both objects and builds "fresh"
    Strings calls = TakeCalls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "later.Update"), 0);
    (void)later;
    SceneObject* fresh = world.Find("fresh");
    ASSERT_NE(fresh, nullptr);
    Frames(2);
    EXPECT_EQ(fresh->GetComponent<UpdateOnly>()->updates, 2);
}

}  // namespace
