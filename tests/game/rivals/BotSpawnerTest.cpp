#include "game/rivals/BotSpawner.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "game/main/A.h"
#include "game/rivals/BotRandomMoveController.h"
#include "game/rivals/RivalsWorld.h"

namespace {

class Spawning : public rivalstest::RivalsWorld {};

TEST_F(Spawning, ListsTheScenesCharactersAndAddsTheBotsItCreates) {
    game::Player& player = MakePlayer();
    MakeBot("Placed");
    game::BotSpawner& spawner = Spawner();
    ASSERT_TRUE(spawner.botPf) << "the Main/Bot template";
    ASSERT_EQ(game::A::Characters().size(), 2u);
    EXPECT_EQ(game::A::Characters()[0].get(), &player);
    // Zero and negative counts are accepted and create nothing, so the list stays at the player
    // and the placed bot.
    spawner.CreateBots(0);
    spawner.CreateBots(-2);
    EXPECT_EQ(spawner.characters.size(), 2u);
    game::Bot* bot = spawner.Create({2, 0, 5}, {0, 90, 0});
    ASSERT_TRUE(bot);
    EXPECT_EQ(spawner.characters.size(), 3u);
    EXPECT_EQ(bot->tf().parent(), &spawner.tf());
    EXPECT_EQ(bot->tf().position(), (eng::Vector3{2, 0, 5}));
    // A yaw of 90 degrees turns forward from +z to +x.
    EXPECT_NEAR(bot->tf().forward().x, 1, 1e-5f);
    spawner.CreateBots(2);
    EXPECT_EQ(spawner.characters.size(), 5u);
    EXPECT_EQ(&game::A::BS(), &spawner);
}

TEST_F(Spawning, APlacedBotJoinsTheSpawnerOnItsFirstFrame) {
    game::Bot& bot = MakeBot("Placed");
    game::BotSpawner& spawner = Spawner();
    EXPECT_EQ(bot.tf().parent(), nullptr);
    Frames(1);
    EXPECT_EQ(bot.tf().parent(), &spawner.tf());
}

TEST_F(Spawning, BotsWanderOnlyWhilePlaying) {
    // The walk's turns are random: a fixed seed keeps the test from drawing one that doubles back.
    eng::Random::InitState(7);
    game::BotSpawner& spawner = Spawner();
    game::Bot* bot = spawner.Create({0, 0.5f, 0}, {0, 0, 0});
    ASSERT_TRUE(bot);
    auto* move = bot->go().GetComponent<game::BotRandomMoveController>();
    auto* body = bot->go().GetComponent<eng::Rigidbody>();
    ASSERT_TRUE(move && body);
    Frames(30);
    EXPECT_EQ(bot->tf().position(), (eng::Vector3{0, 0.5f, 0})) << "at rest before play";
    EXPECT_FALSE(body->useGravity());
    game::GameController::SetState(game::GameState::Playing);
    Seconds(4);
    const eng::Vector3 p = bot->tf().position();
    EXPECT_GT(std::hypot(p.x, p.z), 1) << "it walked";
    EXPECT_FLOAT_EQ(p.y, 0.5f) << "on its own height";
    EXPECT_NEAR(body->velocity().magnitude(), move->velocity, 1e-3f);
    EXPECT_GE(move->t, move->minTime);
    EXPECT_LE(move->t, move->maxTime);
    game::GameController::SetState(game::GameState::GameOver);
    Frames(1);
    EXPECT_EQ(body->velocity(), (eng::Vector3{0, 0, 0}));
}

}  // namespace
