// Animators: clips on named bones, transitions on parameters and triggers, state behaviours, play by name,
// bad files.
#include <cmath>

#include "tests/engine/anim/AnimFixture.h"

using animtest::AnimTest;
using eng::Vector3;

namespace {

// Two clips: "arms" raises LeftArm's z angle 0 -> 90 over 1 s (and names a missing bone), "legs" moves
// the hips up by 1 over 2 s.
const char* kArms = R"({"length": 1, "loop": true, "tracks": [
    {"bone": "Hips/Spine/LeftArm", "rotation": [[0, 0, 0, 0], [1, 0, 0, 90]]},
    {"bone": "Hips/Tail", "position": [[0, 0, 0, 0], [1, 0, 1, 0]]}]})";
// The first key, y = 1, equals the rig's rest height for the hips, so the clip starts from the
// rest pose.
const char* kLegs = R"({"length": 2, "loop": false, "tracks": [
    {"bone": "Hips", "position": [[0, 0, 1, 0], [2, 0, 2, 0]]}]})";

// Covers the kinds of transition under test: from any state on a parameter or a trigger, by exit
// time without a condition, and on two conditions at once. Idle is the state that carries the
// counting behaviour, and Legs plays at double speed.
const char* kController = R"({
  "parameters": [{"name": "Mode", "type": "int"}, {"name": "Go", "type": "trigger"},
                 {"name": "Happy", "type": "bool"}, {"name": "Speed", "type": "float", "default": 0.5}],
  "defaultState": "Idle",
  "states": [{"name": "Idle", "behaviours": ["CountEnters"]},
             {"name": "Arms", "clip": "test/arms"},
             {"name": "Legs", "clip": "test/legs", "speed": 2},
             {"name": "Cheer", "clip": "test/arms"},
             {"name": "Sad"}],
  "transitions": [
    {"from": "Any", "to": "Arms", "when": [["Mode", "==", 1]]},
    {"from": "Arms", "to": "Idle", "when": [["Mode", "!=", 1]]},
    {"from": "Any", "to": "Legs", "when": [["Go"]]},
    {"from": "Legs", "to": "Idle", "exitTime": 1},
    {"from": "Idle", "to": "Cheer", "when": [["Happy"], ["Speed", ">", 0.8]]},
    {"from": "Cheer", "to": "Sad", "when": [["Happy", "==", false]]}
  ]})";

// A global because the behaviour is registered by type and the tests hold no instance to ask; the
// fixture resets it for each test.
int g_enters = 0;
struct CountEnters : eng::StateMachineBehaviour {
    void OnStateEnter(eng::Animator& a, const eng::AnimatorStateInfo& s) override {
        ++g_enters;
        EXPECT_EQ(s.name, "Idle");
        // Writes the same value as the parameter's default, so the tests can still count on Speed
        // being 0.5 in Idle.
        a.SetFloat("Speed", 0.5f);  // behaviours may steer their animator
    }
};

// Writes both clips and the controller before building the rig that names them. Tests that need
// another controller write it and point `a` at a second rig.
class AnimatorTest : public AnimTest {
protected:
    AnimatorTest() {
        eng::StateMachineBehaviour::Register<CountEnters>("CountEnters");
        g_enters = 0;
        WriteAnim("test/arms", kArms);
        WriteAnim("test/legs", kLegs);
        WriteAnim("test/controller", kController);
        a = &Rig("test/controller");
    }
    std::string State() { return a->GetCurrentAnimatorStateInfo().name; }
    float ArmAngle() { return Bone(*a, "Hips/Spine/LeftArm").localEulerAngles().z; }
    eng::Animator* a;
};

}  // namespace

TEST_F(AnimatorTest, StartsInTheDefaultStateAndEntersItOnce) {
    Frames(3);
    EXPECT_EQ(State(), "Idle");
    // Three frames in the state still count as one entry.
    EXPECT_EQ(g_enters, 1);
}

TEST_F(AnimatorTest, IntegerParameterSwitchesStatesBothWays) {
    Frames(1);
    a->SetInteger("Mode", 1);
    Frames(1);
    EXPECT_EQ(State(), "Arms");
    Frames(5);
    EXPECT_EQ(State(), "Arms") << "an any-state transition does not restart the state it leads to";
    // About six frames of 1/60 s in a 1 s clip give a normalized time near 0.1. A state restarted
    // every frame would stay below the lower bound.
    EXPECT_LT(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.2f);
    EXPECT_GT(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.05f);
    a->SetInteger("Mode", 2);
    Frames(1);
    EXPECT_EQ(State(), "Idle");
    // One entry at the start and one on the return from Arms.
    EXPECT_EQ(g_enters, 2);
    EXPECT_EQ(a->GetInteger("Mode"), 2);
}

TEST_F(AnimatorTest, TriggerFiresOnceAndExitTimeReturns) {
    Frames(1);
    a->SetTrigger("Go");
    Frames(1);
    EXPECT_EQ(State(), "Legs");
    // Legs lasts 2 s at state speed 2: back to idle after one second, and the consumed trigger does not
    // refire.
    Frames(50);
    // 50 frames are 0.83 s, or 1.67 s of the 2 s clip at double speed, so the exit time is not
    // reached.
    EXPECT_EQ(State(), "Legs");
    // Now 65 frames, about 2.17 s of clip time, which is past the end.
    Frames(15);
    EXPECT_EQ(State(), "Idle");
    Frames(5);
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, AllConditionsMustHoldBoolAndFloat) {
    Frames(1);
    // Only the first of the two conditions holds now; the second follows with Speed at 1.
    a->SetBool("Happy", true);
    Frames(2);
    EXPECT_EQ(State(), "Idle") << "Speed is 0.5, the transition needs above 0.8";
    a->SetFloat("Speed", 1);
    Frames(1);
    EXPECT_EQ(State(), "Cheer");
    a->SetBool("Happy", false);
    Frames(1);
    EXPECT_EQ(State(), "Sad");
}

TEST_F(AnimatorTest, ClipAnimatesNamedBonesAndSkipsMissingOnes) {
    WriteAnim("test/plain", R"({"states": [{"name": "Arms", "clip": "test/arms"}, {"name": "Idle"}]})");
    a = &Rig("test/plain");
    // Starts at normalized time 0.5, half way from 0 to 90 degrees. Tick(0) then applies the pose
    // without moving time on.
    a->Play("Arms", -1, 0.5f);
    a->Tick(0);
    EXPECT_NEAR(ArmAngle(), 45, 0.01f);
    EXPECT_TRUE(Logged("Hips/Tail")) << "the missing bone is reported";
    EXPECT_TRUE(Logged("test/arms"));
    a->Play("Arms", -1, 1.25f);  // loops
    a->Tick(0);
    // The pose wraps, 1.25 becoming 0.25 and so 22.5 degrees, while the reported normalized time
    // keeps counting past 1.
    EXPECT_NEAR(ArmAngle(), 22.5f, 0.01f);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo().normalizedTime, 1.25f, 1e-5f);
    a->Play("Idle");  // a state without a clip shows the rest pose
    a->Tick(0);
    // w = 1 is the identity rotation: the arm's earlier angle is undone, not left standing.
    EXPECT_NEAR(Bone(*a, "Hips/Spine/LeftArm").localRotation().w, 1, 1e-5f);
}

TEST_F(AnimatorTest, NonLoopingClipHoldsItsLastPose) {
    WriteAnim("test/plain", R"({"states": [{"name": "Legs", "clip": "test/legs"}]})");
    a = &Rig("test/plain");
    a->Play("Legs", -1, 0);
    a->Tick(5);  // 10 s of clip time
    // The hips stay at the last key, y = 2, instead of returning to the first key's 1.
    EXPECT_NEAR(Bone(*a, "Hips").localPosition().y, 2, 1e-5f);
}

TEST_F(AnimatorTest, CrossFadeBlendsThePoses) {
    a->Play("Legs", -1, 0.5f);  // hips at 1.5
    a->Tick(0);
    a->CrossFade("Idle", 1);  // rest hips at 1
    a->Tick(0.5f);
    EXPECT_TRUE(a->isInTransition());
    // Half way through the 1 s fade both poses weigh 0.5, giving 1.5. Had Legs stood still at 1.5
    // during the fade, the blend would be 1.25, so this also shows that the outgoing state keeps
    // playing.
    EXPECT_NEAR(Bone(*a, "Hips").localPosition().y, 0.5f * 2.0f + 0.5f * 1.0f,
                0.01f);  // Legs moved on to t=2 (speed 2)
    // 1.1 s in total, past the fade's 1 s, so only the rest pose of Idle remains.
    a->Tick(0.6f);
    EXPECT_FALSE(a->isInTransition());
    EXPECT_NEAR(Bone(*a, "Hips").localPosition().y, 1, 1e-5f);
}

TEST_F(AnimatorTest, UnknownNamesAreReportedOnceAndChangeNothing) {
    a->SetInteger("Nope", 3);
    a->SetInteger("Nope", 3);
    a->Play("Nowhere");
    Frames(1);
    EXPECT_EQ(State(), "Idle");
    // The quotes are part of the search text, so the count covers lines that quote the parameter's
    // name; two calls may leave just one.
    long nope = std::count_if(logged.begin(), logged.end(),
                              [](const std::string& m) { return m.find("\"Nope\"") != std::string::npos; });
    EXPECT_EQ(nope, 1);
    EXPECT_TRUE(Logged("Nowhere"));
    EXPECT_FALSE(a->HasState("Nowhere"));
    EXPECT_TRUE(a->HasState("Legs"));
}

// Bad files: reported with the file and where in it, and the character stays in its rest pose.
struct BadFileCase {
    const char* name;
    // Null means the file is not written at all, which is the missing-file case.
    const char* controller;  // written to test/bad
    const char* expectInLog;
};

class BadAnimFiles : public AnimTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(BadAnimFiles, ReportedAndRestPoseKept) {
    WriteAnim("test/arms", kArms);
    // The key has three numbers, where the working clips give four: a time and three values. The
    // file is written for every case, but only BrokenClip refers to it.
    WriteAnim("test/broken", R"({"tracks": [{"bone": "Hips", "position": [[0, 1, 2]]}]})");
    if (GetParam().controller) WriteAnim("test/bad", GetParam().controller);
    eng::Animator& a = Rig("test/bad");
    // Read before the first frame, so the comparison at the end is against a pose no animation has
    // touched.
    Vector3 rest = Bone(a, "Hips").localPosition();
    // Meets the condition in the cases that have a well-formed one; in BrokenClip this leads into
    // the state with the broken clip.
    a.SetInteger("Mode", 1);
    Frames(10);
    EXPECT_TRUE(Logged("test/bad.json") || Logged("test/broken.json")) << "the file is named";
    EXPECT_TRUE(Logged(GetParam().expectInLog)) << "expected \"" << GetParam().expectInLog << "\" in the log";
    EXPECT_EQ(Bone(a, "Hips").localPosition(), rest);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadAnimFiles,
    ::testing::Values(
        BadFileCase{"Syntax", "{\"states\": [\n  {\"name\": \"Idle\",,}\n]}", "test/bad.json:2"},
        BadFileCase{"UnknownTarget",
                    R"({"parameters": [{"name": "Mode", "type": "int"}], "states": [{"name": "A"}],
                        "transitions": [{"from": "A", "to": "B", "when": [["Mode", "==", 1]]}]})",
                    "/transitions/0/to"},
        BadFileCase{"BadOperator",
                    R"({"parameters": [{"name": "Mode", "type": "int"}], "states": [{"name": "A"}],
                        "transitions": [{"from": "Any", "to": "A", "when": [["Mode", "=", 1]]}]})",
                    "/transitions/0/when/0/1"},
        BadFileCase{"NoStates", R"({"states": []})", "/states"},
        BadFileCase{"MissingFile", nullptr, "file not found"},
        BadFileCase{"BrokenClip",
                    R"({"parameters": [{"name": "Mode", "type": "int"}],
                        "states": [{"name": "A"}, {"name": "B", "clip": "test/broken"}],
                        "transitions": [{"from": "Any", "to": "B", "when": [["Mode", "==", 1]]}]})",
                    "/tracks/0/position/0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimTest, SampleAssetsLoadAndMoveTheRig) {
    // Replaces the scratch folder with the real assets for this test; the destructor still
    // restores the earlier root and deletes only the scratch folder.
    eng::Resources::SetRoot(SR_ASSETS_DIR);
    eng::Animator& sample = Rig("samples/character");
    Frames(1);
    // An assertion, not an expectation: without a controller the remaining checks would mean
    // nothing.
    ASSERT_NE(sample.controller(), nullptr) << "the sample controller loads";
    sample.SetInteger("Mode", 1);
    Frames(30);
    EXPECT_EQ(sample.GetCurrentAnimatorStateInfo().name, "Walk");
    EXPECT_GT(std::fabs(Bone(sample, "Hips/LeftLeg").localRotation().x), 0.01f) << "the legs swing";
    sample.SetTrigger("Wave");
    Frames(2);
    EXPECT_EQ(sample.GetCurrentAnimatorStateInfo().name, "Wave");
    sample.Play("Spin", -1, 0.5f);
    sample.Tick(0);
    EXPECT_NEAR(sample.transform().localEulerAngles().y, 180, 0.5f) << "half way through a full turn";
    // Any line above Info level fails the test, and each one is printed.
    for (const auto& m : logged) ADD_FAILURE() << "unexpected log line: " << m;
}
