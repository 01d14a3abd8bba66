// Trigger notices: enter once, exit on leaving / disable / destroy, both sides, body rules, layers.
#include <algorithm>

#include "tests/engine/physics/PhysicsFixture.h"

using eng::Vector3;
using phystest::Notices;
using phystest::PhysicsTest;

namespace {

class TriggerTest : public PhysicsTest {
protected:
    // A trigger box "Gate" at z = 5 and a runner with a rigid body (gravity off) at z = 0; both record.
    TriggerTest() {
        gate = &Tile("Gate", {0, 1, 5}, {4, 2, 1});
        gate->isTrigger(true);
        gate->gameObject().AddComponent<phystest::ContactRecorder>();
        runner = &CapsuleBody("Runner", {0, 0, 0});
        runner->useGravity(false);
        runner->gameObject().AddComponent<phystest::ContactRecorder>();
    }
    void RunTo(float z) {
        Vector3 p = runner->position();
        runner->transform().position({p.x, p.y, z});
        Steps(1);
    }
    long Count(const std::string& notice) const {
        return std::count(Notices().begin(), Notices().end(), notice);
    }

    eng::BoxCollider* gate;
    eng::Rigidbody* runner;
};

}  // namespace

TEST_F(TriggerTest, EnterOnceWhileOverlappingThenExitOnLeaving) {
    RunTo(2);
    EXPECT_TRUE(Notices().empty());
    for (float z = 4.5f; z <= 5.5f; z += 0.1f) RunTo(z);
    EXPECT_EQ(Count("Gate:enter:Runner"), 1);
    EXPECT_EQ(Count("Runner:enter:Gate"), 1);
    EXPECT_EQ(Count("Gate:exit:Runner"), 0);
    RunTo(8);
    EXPECT_EQ(Count("Gate:exit:Runner"), 1);
    EXPECT_EQ(Count("Runner:exit:Gate"), 1);
    RunTo(9);
    EXPECT_EQ(Notices().size(), 4u);
    RunTo(5);  // a new contact is a new enter
    EXPECT_EQ(Count("Gate:enter:Runner"), 2);
}

TEST_F(TriggerTest, DisablingEitherColliderEndsTheContactOnce) {
    RunTo(5);
    Notices().clear();
    gate->SetEnabled(false);
    EXPECT_EQ(Notices(), (std::vector<std::string>{"Runner:exit:Gate", "Gate:exit:Runner"}));
    Steps(3);
    EXPECT_EQ(Notices().size(), 2u) << "a disabled trigger takes no part";
    gate->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(Count("Gate:enter:Runner"), 1);
    Notices().clear();
    runner->GetComponent<eng::CapsuleCollider>()->gameObject().SetActive(false);
    EXPECT_EQ(Count("Gate:exit:Runner"), 1);
}

TEST_F(TriggerTest, DestroyingTheTriggerSendsExitToTheOtherSide) {
    RunTo(5);
    Notices().clear();
    eng::Destroy(gate->gameObject());
    Steps(1);
    EXPECT_EQ(Notices(), std::vector<std::string>{"Runner:exit:Gate"});
    Steps(2);
    EXPECT_EQ(Notices().size(), 1u);
}

TEST_F(TriggerTest, NoNoticeWithoutARigidBodyOnEitherSide) {
    eng::BoxCollider& still = Tile("Still", {0, 1, 5}, {1, 1, 1});  // overlaps the gate, no body
    still.gameObject().AddComponent<phystest::ContactRecorder>();
    Steps(3);
    EXPECT_TRUE(Notices().empty());
}

TEST_F(TriggerTest, BodyOnAnAncestorCountsAndNoticesReachTheBodysObject) {
    eng::SceneObject& root = world.CreateObject("Carrier");
    root.AddComponent<eng::Rigidbody>().useGravity(false);
    root.AddComponent<phystest::ContactRecorder>();
    root.transform().position({0, 0, 20});
    eng::SceneObject& child = world.CreateObject("Sensor", &root.transform());
    child.transform().localPosition({0, 1, 0});
    child.AddComponent<eng::SphereCollider>().isTrigger(true);
    Tile("Pickup", {0, 1, 20}, {1, 1, 1});  // solid, no body, inside the sensor
    Steps(1);
    EXPECT_EQ(Count("Carrier:enter:Pickup"),
              1);  // the sensor's object has no recorder: the body's object hears it
}

TEST_F(TriggerTest, TwoBodiesMeetingReportOnePair) {
    // Both sides carry a body, so both run the pair query: the pair must still be reported once.
    eng::Rigidbody& other = CapsuleBody("Other", {0, 0, 5});
    other.useGravity(false);
    other.GetComponent<eng::CapsuleCollider>()->isTrigger(true);
    other.gameObject().AddComponent<phystest::ContactRecorder>();
    RunTo(5);
    Steps(2);
    EXPECT_EQ(Count("Runner:enter:Other"), 1);
    EXPECT_EQ(Count("Other:enter:Runner"), 1);
    EXPECT_EQ(Count("Other:enter:Gate"), 1);  // a body's trigger meeting a static trigger counts too
}

TEST_F(TriggerTest, IgnoredLayersReportNoContact) {
    gate->gameObject().layer(10);
    runner->gameObject().layer(11);
    eng::Physics::IgnoreLayerCollision(10, 11);
    RunTo(5);
    EXPECT_TRUE(Notices().empty());
}

TEST_F(TriggerTest, MovedStaticTriggerIsSeenAtItsNewPlace) {
    Steps(1);
    gate->transform().position({0, 1, 0});  // moved onto the runner by game code
    Steps(1);
    EXPECT_EQ(Count("Runner:enter:Gate"), 1);
}

TEST_F(TriggerTest, CallbackThatDisablesAnotherTriggerIsSafe) {
    // A hacker group: touching one switches its neighbours off inside the callback.
    struct SwitchOff : eng::Behaviour {
        eng::Collider* target = nullptr;
        void OnTriggerEnter(eng::Collider&) override {
            if (target) target->SetEnabled(false);
        }
    };
    eng::Registry::Get().Add<SwitchOff, eng::Behaviour>("SwitchOffTest");
    eng::BoxCollider& neighbour = Tile("Neighbour", {0, 1, 5}, {4, 2, 1});
    neighbour.isTrigger(true);
    neighbour.gameObject().AddComponent<phystest::ContactRecorder>();
    gate->gameObject().AddComponent<SwitchOff>().target = &neighbour;
    RunTo(5);
    Steps(2);
    EXPECT_EQ(Count("Gate:enter:Runner"), 1);
    EXPECT_EQ(Count("Neighbour:enter:Runner"), 0);
    EXPECT_FALSE(neighbour.enabled());
}

TEST_F(TriggerTest, NoticesReachTheBehavioursTheObjectHasAtTheTime) {
    // Added after the collider registered: heard. Disabled or destroyed: not heard.
    struct Late : phystest::ContactRecorder {};
    eng::Registry::Get().Add<Late, eng::Behaviour>("LateRecorderTest");
    auto* first = gate->gameObject().GetComponent<phystest::ContactRecorder>();
    Steps(1);
    gate->gameObject().AddComponent<Late>();
    RunTo(5);
    EXPECT_EQ(Count("Gate:enter:Runner"), 2) << "the recorder the gate had and the one added later";
    RunTo(8);
    Notices().clear();
    eng::Destroy(*first);
    runner->gameObject().GetComponent<phystest::ContactRecorder>()->SetEnabled(false);
    Steps(1);
    RunTo(5);
    EXPECT_EQ(Notices(), std::vector<std::string>{"Gate:enter:Runner"});
}

TEST_F(TriggerTest, ABehaviourAddedByACallbackHearsTheSameContact) {
    struct AddsRecorder : eng::Behaviour {
        void OnTriggerEnter(eng::Collider&) override {
            if (!added) gameObject().AddComponent<phystest::ContactRecorder>();
            added = true;
        }
        bool added = false;
    };
    eng::Registry::Get().Add<AddsRecorder, eng::Behaviour>("AddsRecorderTest");
    eng::SceneObject& zone = Tile("Zone", {0, 1, 5}, {4, 2, 1}).gameObject();
    zone.GetComponent<eng::BoxCollider>()->isTrigger(true);
    zone.AddComponent<AddsRecorder>();
    RunTo(5);
    EXPECT_EQ(Count("Zone:enter:Runner"), 1);
}
