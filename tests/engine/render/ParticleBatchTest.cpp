// The particle batch: what the renderer hands the GPU for a camera — current size and colour of each
// live particle, the additive mark, back-to-front order of systems, culling, and reused buffers.
#include <gtest/gtest.h>

#include "engine/anim/Anim.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleBatch.h"
#include "tests/engine/render/RenderFixture.h"

namespace eng::test {

namespace {

// Gives the tests a camera at z = -10 looking along +z, and an AnimationSystem whose list of
// particle systems is what gets drawn. Clouds are emitted by hand and have no start speed, so
// positions and counts stay exact.
class ParticleBatchTest : public RenderWorld {
protected:
    ParticleBatchTest() {
        RegisterAnimTypes();
        world.AddSystem(&animation);
        SceneObject& c = world.CreateObject("Cam");
        c.transform().position({0, 0, -10});
        cam = &c.AddComponent<Camera>();
    }
    // The animation member is destroyed before the world in the base class, so the world must let
    // go of it first.
    ~ParticleBatchTest() override { world.RemoveSystem(&animation); }

    /// A still emitter at pos that holds count particles of the given size and colour.
    ParticleSystem& Cloud(Vector3 pos, int count, float size = 1, Color color = Color::white()) {
        SceneObject& o = world.CreateObject("Cloud");
        o.transform().position(pos);
        auto& ps = o.AddComponent<ParticleSystem>();
        ps.playOnAwake = false;
        ps.startSpeed = 0;
        ps.startSize = size;
        ps.startColor = color;
        ps.Emit(count);
        return ps;
    }
    AnimationSystem animation;
    Camera* cam = nullptr;
    ParticleBatch batch;
};

}  // namespace

TEST_F(ParticleBatchTest, InstancesCarrySizeAndColourOverLifeAndTheAdditiveMark) {
    // Starts with no particles, because lifetime and curves have to be set before the Emit below.
    ParticleSystem& ps = Cloud({1, 2, 3}, 0, 2, Color(1, 0.5f, 0.25f, 1));
    ps.startLifetime = 2;
    ps.sizeOverLifetime = AnimationCurve({{0, 1}, {1, 0.5f}});
    ps.colorOverLifetime = Gradient({{0, Color(1, 1, 1, 1)}, {1, Color(1, 1, 1, 0)}});
    ps.Emit(3);
    ps.Simulate(1.0f);  // half-way through life: size 2 * 0.75, alpha 0.5
    batch.Build(*cam, animation.particleSystems());
    ASSERT_EQ(batch.instances().size(), 3u);
    const ParticleInstance& p = batch.instances()[0];
    EXPECT_FLOAT_EQ(p.position[0], 1);
    EXPECT_FLOAT_EQ(p.position[1], 2);
    EXPECT_FLOAT_EQ(p.position[2], 3);
    EXPECT_NEAR(p.size, ps.SizeOf(ps.particles()[0]), 1e-5f);
    EXPECT_NEAR(p.size, 1.5f, 1e-3f);
    // Start green 0.5 times gradient green 1 stays 0.5, so the two colours are multiplied.
    EXPECT_NEAR(p.color[1], 0.5f, 1e-4f);
    EXPECT_NEAR(p.color[3], 0.5f, 1e-3f);

    ps.additive = true;
    // Building again without a new Emit shows that the additive mark is read from the system at
    // build time.
    batch.Build(*cam, animation.particleSystems());
    EXPECT_NEAR(batch.instances()[0].size, -1.5f, 1e-3f)
        << "additive particles are marked by a negative size";
    EXPECT_EQ(batch.stats().drawCalls, 1);
}

// With the camera at z = -10 the clouds are 12, 5 and 30 units away. They are created in a
// different order from the expected one, so creation order cannot pass by luck.
TEST_F(ParticleBatchTest, SystemsGoBackToFrontWithTheirParticlesTogether) {
    Cloud({0, 0, 2}, 2, 1, Color(1, 0, 0));   // middle
    Cloud({0, 0, -5}, 3, 1, Color(0, 1, 0));  // nearest
    Cloud({0, 0, 20}, 1, 1, Color(0, 0, 1));  // farthest
    batch.Build(*cam, animation.particleSystems());
    ASSERT_EQ(batch.instances().size(), 6u);
    const char* expected = "BRRGGG";
    for (size_t i = 0; i < 6; ++i) {
        const float* c = batch.instances()[i].color;
        char got = c[0] > 0.5f ? 'R' : c[1] > 0.5f ? 'G' : 'B';
        EXPECT_EQ(got, expected[i]) << "instance " << i;
    }
    EXPECT_EQ(batch.stats().drawCalls, 1) << "alpha and additive share one draw";
}

TEST_F(ParticleBatchTest, OffScreenHiddenAndInvisibleParticlesAreLeftOut) {
    struct Case {
        const char* what;
        Vector3 pos;
        int layer;
        float size, alpha;
        // expectCulled counts systems, not particles: four particles behind the camera give 1.
        // Systems left out for their layer, zero alpha or zero size do not add to it. For the big
        // cloud, the view reaches about 5.8 units up at distance 10, while quads of size 6 centred
        // at 7.5 reach down to 4.5.
        int expectParticles, expectCulled;
    } cases[] = {
        {"in view", {0, 0, 0}, 0, 1, 1, 4, 0},
        {"behind the camera", {0, 0, -20}, 0, 1, 1, 0, 1},
        {"far to the side", {200, 0, 0}, 0, 1, 1, 0, 1},
        // Just outside the view, but big enough to reach into it: the bounds include the quads' size.
        {"big, centre outside", {0, 7.5f, 0}, 0, 6, 1, 4, 0},
        {"on a layer the camera does not draw", {0, 0, 0}, 5, 1, 1, 0, 0},
        {"fully transparent", {0, 0, 0}, 0, 1, 0, 0, 0},
        {"zero size", {0, 0, 0}, 0, 0, 1, 0, 0},
    };
    // Clears bit 5 only, so layer 5 is hidden and layer 0 stays visible.
    cam->cullingMask = ~(1 << 5);
    for (const Case& c : cases) {
        ParticleSystem& ps = Cloud(c.pos, 4, c.size, Color(1, 1, 1, c.alpha));
        ps.gameObject().layer(c.layer);
        batch.Build(*cam, animation.particleSystems());
        EXPECT_EQ(int(batch.instances().size()), c.expectParticles) << c.what;
        EXPECT_EQ(batch.stats().culled, c.expectCulled) << c.what;
        ps.SetEnabled(false);  // leaves the AnimationSystem's list
    }
    // All the clouds still exist but are disabled, so the batch must drop the previous contents
    // and issue no draw.
    batch.Build(*cam, animation.particleSystems());
    EXPECT_TRUE(batch.instances().empty());
    EXPECT_EQ(batch.stats().drawCalls, 0);
}

TEST_F(ParticleBatchTest, RebuildingReusesItsBuffers) {
    ParticleSystem& ps = Cloud({0, 0, 0}, 500);
    Cloud({1, 0, 0}, 500).additive = true;
    // The warm-up holds 1000 particles, more than any later frame, so the buffer never has a
    // reason to grow.
    batch.Build(*cam);  // warm-up, through the current AnimationSystem
    ASSERT_EQ(batch.instances().size(), 1000u);
    const ParticleInstance* data = batch.instances().data();
    for (int frame = 0; frame < 5; ++frame) {
        // Without Clear the new particles would add to the old ones and could outgrow the buffer.
        ps.Clear();
        ps.Emit(250 + frame * 50);
        batch.Build(*cam);
        // An unchanged address means that the build neither reallocated nor swapped the storage,
        // even as the count rises from 750 to 950.
        EXPECT_EQ(batch.instances().data(), data) << "frame " << frame;
    }
    // The last frame emits 250 + 4 * 50 = 450, and the untouched additive cloud adds 500.
    EXPECT_EQ(batch.instances().size(), 950u);
}

}  // namespace eng::test
