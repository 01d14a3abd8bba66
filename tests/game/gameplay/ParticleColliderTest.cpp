/*
 * Shoots particles at a wall that carries the component and checks that the first Info message
 * logged is the emitter's name.
 */
#include "game/gameplay/ParticleCollider.h"

#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "tests/game/gameplay/GameWorld.h"

namespace {

class ParticleHits : public gametest::GameWorld {};

}  // namespace

TEST_F(ParticleHits, AHitLogsTheEmittersName) {
    std::vector<std::string> infos;
    int id = eng::Log::AddListener([&](eng::LogLevel level, std::string_view m) {
        if (level == eng::LogLevel::Info) infos.emplace_back(m);
    });
    eng::SceneObject& wall = eng::SceneObject::Create("Wall");
    wall.transform().position({0, 0, 3});
    wall.AddComponent<eng::BoxCollider>().size({4, 4, 1});
    wall.AddComponent<game::ParticleCollider>();
    eng::SceneObject& emitter = eng::SceneObject::Create("confetti");
    eng::ParticleSystem& ps = emitter.AddComponent<eng::ParticleSystem>();
    ps.collision = true;
    // A zero angle keeps the particles on a straight line; at 10 units per second they need about
    // 0.25 s for the 2.5 units to the wall's near face.
    ps.coneAngle = 0;
    ps.startSpeed = 10;
    ps.rateOverTime = 30;
    Seconds(1);
    // The listener holds infos by reference, so it must be gone before that vector is.
    eng::Log::RemoveListener(id);
    ASSERT_FALSE(infos.empty());
    EXPECT_EQ(infos.front(), "confetti");
}
