/*
 * Tests coroutine sequences and delayed calls by name, both owned by a behaviour and advanced by
 * the world's frames. Small coroutines write their progress to a counter or log that belongs to
 * the test, and the test compares it after a known number of frames. Waits in seconds follow
 * scaled game time, while frame waits go on at time scale zero. Stopping, deactivating or
 * destroying the owner must end its pending work.
 */
#include <gtest/gtest.h>

#include "CoreTestTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace coretest;
using eng::SceneObject;

namespace {

// Each pass counts first and waits afterwards, so the count is one ahead of the frames run. The
// extra 100 marks that the body reached its end: with frames = 3 the counter goes 1, 2, 3 and then
// 103.
eng::Sequence CountFrames(int& counter, int frames) {
    for (int i = 0; i < frames; ++i) {
        ++counter;
        co_await eng::NextFrame{};
    }
    counter += 100;
}

eng::Sequence WaitThenMark(bool& done, float seconds) {
    co_await eng::WaitSeconds{seconds};
    done = true;
}

eng::Sequence Inner(std::vector<std::string>& log) {
    log.push_back("inner start");
    co_await eng::NextFrame{};
    log.push_back("inner end");
}

eng::Sequence Outer(std::vector<std::string>& log) {
    log.push_back("outer start");
    co_await Inner(log);
    log.push_back("outer after inner");
}

eng::Sequence DeactivateOwnObject(SceneObject& o, int& steps) {
    ++steps;
    co_await eng::NextFrame{};
    ++steps;
    // The body is still running here, so it must be able to reach its next wait; the step after
    // that wait must not happen.
    o.SetActive(false);  // stops this very sequence
    co_await eng::NextFrame{};
    ++steps;
}

// Notes "freed" when the sequence frame holding it is destroyed.
struct FrameGuard {
    std::vector<std::string>& log;
    ~FrameGuard() { log.push_back("freed"); }
};

eng::Sequence GuardedWait(std::vector<std::string>& log) {
    // A local of the coroutine lives in its frame, so its destructor runs either when the body
    // ends or when the suspended frame is destroyed. The wait is far longer than the test runs,
    // which leaves only the second way.
    FrameGuard guard{log};
    co_await eng::WaitSeconds{10};
    log.push_back("resumed");
}

}  // namespace

class Sequences : public WorldTest {
protected:
    // The base class, with its world, is constructed before this member, so Create has a world to
    // put the object in.
    Recorder& owner = SceneObject::Create("owner").AddComponent<Recorder>();
};

TEST_F(Sequences, RunsAtOnceUntilFirstWaitThenOncePerFrame) {
    int counter = 0;
    owner.StartSequence(CountFrames(counter, 3));
    EXPECT_EQ(counter, 1);
    Frames(1);
    EXPECT_EQ(counter, 2);
    // The second of these frames resumes after the last wait, leaves the loop and adds the 100.
    Frames(2);
    EXPECT_EQ(counter, 103);
}

TEST_F(Sequences, SecondsWaitFreezesUnderTimeScaleZeroButFrameWaitsGoOn) {
    bool done = false;
    int frames = 0;
    owner.StartSequence(WaitThenMark(done, 0.5f));
    owner.StartSequence(CountFrames(frames, 1000));
    eng::Time::timeScale(0);
    Frames(120);
    EXPECT_FALSE(done);
    // One count at the start plus one for each of the 120 frozen frames.
    EXPECT_EQ(frames, 121);
    eng::Time::timeScale(1);
    // 29 frames are about 0.483 s and 31 about 0.517 s, on either side of the 0.5 s wait. Checking
    // two frames apart leaves room for rounding in the summed steps.
    Frames(29);
    EXPECT_FALSE(done);
    Frames(2);
    EXPECT_TRUE(done);
}

TEST_F(Sequences, NestedSequenceRunsToItsEndFirst) {
    std::vector<std::string> log;
    owner.StartSequence(Outer(log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
    Frames(1);
    // The outer body continues in the same frame in which the inner one ends, so nesting costs no
    // extra frame.
    EXPECT_EQ(log,
              (std::vector<std::string>{"outer start", "inner start", "inner end", "outer after inner"}));
}

TEST_F(Sequences, StopWhenObjectIsDestroyedOrDeactivated) {
    int a = 0, b = 0;
    auto& other = SceneObject::Create("other").AddComponent<Recorder>();
    owner.StartSequence(CountFrames(a, 1000));
    other.StartSequence(CountFrames(b, 1000));
    Frames(2);
    eng::Destroy(owner.gameObject());
    other.gameObject().SetActive(false);
    // Taken before any further frame: destruction waits for the end of the frame and allows one
    // more step, while deactivation stops the sequence at once.
    int a0 = a, b0 = b;
    Frames(3);
    EXPECT_EQ(a, a0 + 1) << "the destroyed object's sequence ran only in its last frame";
    EXPECT_EQ(b, b0);
    other.gameObject().SetActive(true);
    Frames(2);
    EXPECT_EQ(b, b0) << "a stopped sequence does not come back on reactivation";
}

TEST_F(Sequences, ASequenceMayDeactivateItsOwnObject) {
    int steps = 0;
    owner.StartSequence(DeactivateOwnObject(owner.gameObject(), steps));
    Frames(3);
    EXPECT_EQ(steps, 2);
}

TEST_F(Sequences, StopOneAndStopAll) {
    int a = 0, b = 0;
    eng::SequenceId id = owner.StartSequence(CountFrames(a, 1000));
    owner.StartSequence(CountFrames(b, 1000));
    owner.StopSequence(id);
    Frames(2);
    // a made only its first step, inside StartSequence; b made that one and two more.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
    owner.StopAllSequences();
    Frames(2);
    EXPECT_EQ(b, 3);
}

TEST_F(Sequences, ATornDownWorldFreesItsSequencesWithoutResumingThem) {
    // Declared outside the block because the guard writes to it while the inner world is being
    // torn down.
    std::vector<std::string> log;
    {
        // A new world becomes the current one, so the Create below puts its object there and not
        // into the fixture's world.
        eng::World inner;
        Recorder& r = SceneObject::Create("inner").AddComponent<Recorder>();
        r.StartSequence(GuardedWait(log));
        inner.Frame(1.0f / 60);
        EXPECT_TRUE(log.empty());
    }
    EXPECT_EQ(log, std::vector<std::string>{"freed"});
    EXPECT_EQ(&eng::World::Get(), &world) << "the outer world is current again";
}

class Invokes : public WorldTest {
protected:
    Recorder& owner = SceneObject::Create("o").AddComponent<Recorder>();
    // Reads the call log without emptying it, so counts add up over a whole test.
    int Count(const std::string& call) {
        auto& c = Calls();
        return int(std::count(c.begin(), c.end(), call));
    }
};

TEST_F(Invokes, CallsRegisteredMethodAfterGameTimeDelay) {
    owner.Invoke("Ping", 0.1f);
    EXPECT_TRUE(owner.IsInvoking("Ping"));
    EXPECT_FALSE(owner.IsInvoking("Pong"));
    Frames(5);
    EXPECT_EQ(Count("o.Ping"), 0);
    Frames(2);
    EXPECT_EQ(Count("o.Ping"), 1);
    // An invoke fires once and is then forgotten.
    EXPECT_FALSE(owner.IsInvoking());
}

TEST_F(Invokes, UnknownNameDoesNothingButWarnOncePerTypeAndName) {
    std::vector<std::string> warnings;
    int listener = eng::Log::AddListener([&](eng::LogLevel level, std::string_view m) {
        if (level == eng::LogLevel::Warning) warnings.emplace_back(m);
    });
    Recorder& second = SceneObject::Create("second").AddComponent<Recorder>();
    UpdateOnly& other = SceneObject::Create("other").AddComponent<UpdateOnly>();
    // Twelve requests in all, but only three different pairs of type and name: second shares its
    // type with owner and adds no warning of its own.
    for (int frame = 0; frame < 3; ++frame) {  // as a call requested every frame would
        owner.Invoke("NoSuchMethod", 0);
        second.Invoke("NoSuchMethod", 0);
        owner.Invoke("Pingg", 0.5f);
        other.Invoke("NoSuchMethod", 0);
        Frames(1);
    }
    eng::Log::RemoveListener(listener);
    EXPECT_FALSE(owner.IsInvoking());
    EXPECT_FALSE(other.IsInvoking());
    ASSERT_EQ(warnings.size(), 3u) << "one per type and name, however often it is asked";
    // Listed in the order of the first requests, which is the order the warnings arrive in.
    std::pair<const char*, const char*> named[] = {
        {"Recorder", "\"NoSuchMethod\""}, {"Recorder", "\"Pingg\""}, {"UpdateOnly", "\"NoSuchMethod\""}};
    for (size_t i = 0; i < warnings.size(); ++i) {
        EXPECT_NE(warnings[i].find(named[i].first), std::string::npos) << warnings[i];
        EXPECT_NE(warnings[i].find(named[i].second), std::string::npos) << warnings[i];
    }
    EXPECT_EQ(Count("o.Ping"), 0);
}

TEST_F(Invokes, CancelByNameOrAll) {
    owner.Invoke("Ping", 0.05f);
    owner.Invoke("Pong", 0.05f);
    owner.CancelInvoke("Ping");
    Frames(10);
    EXPECT_EQ(Count("o.Ping"), 0);
    EXPECT_EQ(Count("o.Pong"), 1);
    owner.Invoke("Ping", 0.05f);
    owner.Invoke("Pong", 0.05f);
    owner.CancelInvoke();
    Frames(10);
    EXPECT_EQ(Count("o.Ping"), 0);
    // Still the one call from the first half, since the counts run on; a second Pong would make it
    // 2.
    EXPECT_EQ(Count("o.Pong"), 1);
}

TEST_F(Invokes, FrozenUnderTimeScaleZeroAndDroppedWithTheirObject) {
    owner.Invoke("Ping", 0.05f);
    eng::Time::timeScale(0);
    Frames(30);
    EXPECT_EQ(Count("o.Ping"), 0);
    eng::Time::timeScale(1);
    // Four frames are about 0.067 s, enough for the 0.05 s delay only if the frozen frames neither
    // counted nor dropped the call.
    Frames(4);
    EXPECT_EQ(Count("o.Ping"), 1);
    owner.Invoke("Pong", 0.05f);
    // The object goes at the end of the next frame, about 0.017 s in, well before Pong is due.
    eng::Destroy(owner.gameObject());
    Frames(10);
    EXPECT_EQ(Count("o.Pong"), 0);
}
