// Particle systems: emission, lifetime, motion, curves over life, play / stop / clear, collision notices.
#include <algorithm>
#include <cmath>

#include "engine/anim/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/anim/AnimFixture.h"

using animtest::AnimTest;
using eng::Vector3;

namespace {

// Log of collision notices, shared by all listeners. It outlives a single test, so the fixture's
// constructor empties it.
std::vector<std::string>& Heard() {
    static std::vector<std::string> h;
    return h;
}

// Writes "receiver<-other", so the log shows which side was told as well as what it hit.
struct ParticleListener : eng::Behaviour {
    void OnParticleCollision(eng::SceneObject& other) override {
        Heard().push_back(name() + "<-" + other.name());
    }
};

class ParticleTest : public AnimTest {
protected:
    // Registers the listener type before a test body adds it to an object. This runs again for
    // every test.
    ParticleTest() {
        eng::Registry::Get().Add<ParticleListener, eng::Behaviour>("ParticleListenerTest");
        Heard().clear();
    }
    /// An emitter at the origin facing +z that does not start by itself.
    eng::ParticleSystem& Emitter(const std::string& name = "Emitter") {
        eng::SceneObject& o = world.CreateObject(name);
        auto& ps = o.AddComponent<eng::ParticleSystem>();
        // Only bursts, Play and explicit Emit calls produce particles from here on. With no cone
        // spread, a speed of 10 and a life of 1 s, a free particle is 10 * t units along the
        // forward axis after t seconds. Tests override just the values they are about.
        ps.playOnAwake = false;
        ps.rateOverTime = 0;
        ps.coneAngle = 0;
        ps.startSpeed = 10;
        ps.startLifetime = 1;
        return ps;
    }
};

}  // namespace

TEST_F(ParticleTest, BurstAndRateEmitAndLifetimeRetires) {
    eng::ParticleSystem& ps = Emitter();
    // Each burst is a time in seconds and a count.
    ps.bursts = {{0, 20}, {0.5f, 5}};
    ps.rateOverTime = 10;
    ps.looping = false;
    ps.duration = 1;
    ps.Play();
    EXPECT_EQ(ps.particleCount(), 20) << "a burst at 0 shows in the frame Play is called";
    // 20 + 5 + 0.5 s * 10 per second = 30. The tolerance of 1 allows for a rate particle that
    // falls on a frame boundary.
    Frames(30, 1.0f / 60);  // 0.5 s: the second burst and ~5 from the rate
    EXPECT_NEAR(ps.particleCount(), 30, 1);
    // Now at 66 frames, 1.1 s. The 20 from time 0 have expired, and emission ended at the 1 s
    // duration after about 10 from the rate. With the late 5 that leaves about 15, less one that
    // may just have expired. The system still counts as playing because particles are alive.
    Frames(36, 1.0f / 60);  // past the first particles' lifetime (1 s)
    EXPECT_NEAR(ps.particleCount(), 15, 1) << "the first burst is gone; the late burst and the rate remain";
    EXPECT_TRUE(ps.isPlaying());
    // At 2.1 s even a particle born at the very end of the duration has outlived its 1 s.
    Frames(60, 1.0f / 60);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying()) << "a finished one-shot stops playing once its particles are gone";
}

TEST_F(ParticleTest, ParticlesLeaveAlongTheEmittersForwardAtStartSpeed) {
    eng::ParticleSystem& ps = Emitter();
    // Turns forward from +z to +x, so 0.3 s at speed 10 must end at (3, 0, 0). Emit works without
    // Play, and its particles still move.
    ps.transform().LookAt({10, 0, 0});  // the game aims emitters at a target
    ps.Emit(3);
    Frames(6, 0.05f);  // 0.3 s
    ASSERT_EQ(ps.particleCount(), 3);
    for (const auto& p : ps.particles()) EXPECT_NEAR(Vector3::Distance(p.position, {3, 0, 0}), 0, 1e-3f);
}

TEST_F(ParticleTest, ConeSpreadStaysWithinTheAngle) {
    eng::ParticleSystem& ps = Emitter();
    ps.coneAngle = 20;
    // The cap equals the number emitted, so the later Emit(5) finds no room and adds nothing.
    ps.maxParticles = 200;
    ps.Emit(200);
    bool anyOffAxis = false;
    for (const auto& p : ps.particles()) {
        float angle = Vector3::Angle(p.velocity, {0, 0, 1});
        EXPECT_LE(angle, 20.01f);
        // Without this check, particles that all flew straight ahead would also satisfy the upper
        // limit.
        anyOffAxis |= angle > 5;
    }
    EXPECT_TRUE(anyOffAxis);
    EXPECT_EQ(ps.particleCount(), 200);
    ps.Emit(5);
    EXPECT_EQ(ps.particleCount(), 200) << "maxParticles caps the count";
}

TEST_F(ParticleTest, GravityModifierPullsParticlesDown) {
    eng::ParticleSystem& ps = Emitter();
    // With no start speed, all motion comes from gravity.
    ps.startSpeed = 0;
    ps.gravityModifier = 1;
    eng::Physics::gravity({0, -10, 0});
    ps.Emit(1);
    Frames(10, 0.05f);
    EXPECT_NEAR(ps.particles()[0].velocity.y, -5, 1e-3f);
    // Each step adds -0.5 to the velocity and then moves by velocity * 0.05: -0.025 * (1 + 2 + ...
    // + 10) = -1.375. Moving before accelerating would give -1.125.
    EXPECT_NEAR(ps.particles()[0].position.y, -1.375f, 1e-3f);  // velocity first, then position, each step
}

TEST_F(ParticleTest, SizeAndColourFollowTheirCurvesOverLife) {
    eng::ParticleSystem& ps = Emitter();
    ps.startSize = 2;
    // The curve scales startSize rather than replacing it: a quarter through life it gives 0.75,
    // and 2 * 0.75 = 1.5. The alpha has likewise fallen to 0.75.
    ps.sizeOverLifetime = eng::AnimationCurve::Linear(0, 1, 1, 0);
    ps.colorOverLifetime = eng::Gradient({{0, eng::Color(1, 1, 1, 1)}, {1, eng::Color(1, 1, 1, 0)}});
    ps.Emit(1);
    Frames(5, 0.05f);  // a quarter of the 1 s life
    const auto& p = ps.particles()[0];
    EXPECT_NEAR(ps.SizeOf(p), 1.5f, 1e-3f);
    EXPECT_NEAR(ps.ColorOf(p).a, 0.75f, 1e-3f);
}

// The count can stay equal after Stop only while no particle reaches its 1 s lifetime, so both
// runs of frames together must stay shorter than that.
TEST_F(ParticleTest, StopKeepsLiveParticlesAndClearRemovesThem) {
    eng::ParticleSystem& ps = Emitter();
    ps.rateOverTime = 100;
    ps.Play();
    Frames(6);
    int alive = ps.particleCount();
    EXPECT_GT(alive, 0);
    ps.Stop();
    EXPECT_FALSE(ps.isPlaying());
    Frames(6);
    EXPECT_EQ(ps.particleCount(), alive) << "stopped: no new particles, old ones live on";
    ps.Clear();
    EXPECT_EQ(ps.particleCount(), 0);
    // Stop and Clear are not final: the same system can be started again.
    ps.Play();
    EXPECT_TRUE(ps.isPlaying());
}

TEST_F(ParticleTest, CollidingParticlesDieAndNotifyBothObjects) {
    eng::SceneObject& runner = world.CreateObject("Runner");
    runner.transform().position({0, 0, 5});
    // Centred at z = 5 with a depth of 2, the box spans z from 4 to 6, straight in the particles'
    // path.
    runner.AddComponent<eng::BoxCollider>().size({2, 2, 2});
    runner.AddComponent<ParticleListener>();
    eng::ParticleSystem& ps = Emitter("goodParticles");
    ps.gameObject().AddComponent<ParticleListener>();
    ps.collision = true;
    // All ten start together at the same speed and direction, so they hit in the same frame and
    // share one notice per side.
    ps.Emit(10);
    Frames(30, 1.0f / 60);  // 0.5 s at 10 units/s: every particle reaches the box face at z = 4
    EXPECT_EQ(ps.particleCount(), 0);
    // One notice per frame and hit object, on both sides.
    ASSERT_EQ(Heard().size(), 2u);
    // The object that was hit hears first, then the emitter.
    EXPECT_EQ(Heard()[0], "Runner<-goodParticles");
    EXPECT_EQ(Heard()[1], "goodParticles<-Runner");
}

TEST_F(ParticleTest, CollisionMaskAndTriggersLetParticlesThrough) {
    eng::SceneObject& wall = world.CreateObject("Wall");
    wall.transform().position({0, 0, 3});
    wall.layer(8);
    wall.AddComponent<eng::BoxCollider>().size({4, 4, 0.2f});
    wall.AddComponent<ParticleListener>();
    eng::SceneObject& zone = world.CreateObject("Zone");
    zone.transform().position({0, 0, 1});
    zone.AddComponent<eng::BoxCollider>().isTrigger(true);
    zone.AddComponent<ParticleListener>();
    eng::ParticleSystem& ps = Emitter();
    ps.collision = true;
    // Every layer except 8, the wall's. The zone is not given that layer, so it must let particles
    // through by being a trigger.
    ps.collisionMask = ~(1 << 8);
    ps.Emit(5);
    Frames(30, 1.0f / 60);
    EXPECT_TRUE(Heard().empty());
    // In 0.5 s the particles travel 5 units, past both the zone at z = 1 and the wall at z = 3,
    // and are still within their 1 s life.
    EXPECT_EQ(ps.particleCount(), 5);
}

// Builds its emitter without the helper, which would switch playOnAwake off. Adding the component
// does not start it; the first frame does, and the burst at time 0 shows in that same frame. A
// rate of 0 keeps the count at exactly 7.
TEST_F(ParticleTest, PlayOnAwakeStartsInTheFirstFrame) {
    eng::SceneObject& o = world.CreateObject("Auto");
    auto& ps = o.AddComponent<eng::ParticleSystem>();
    ps.bursts = {{0, 7}};
    ps.rateOverTime = 0;
    EXPECT_FALSE(ps.isPlaying());
    Frames(1);
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 7);
}
