#pragma once
// A runner on an empty track with the scene services the pickups and zones reach through the level
// spawner (the girl, the comment feed, the collision rules), for tests that touch them for real.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/AnimationController.h"
#include "game/gameplay/Girl.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/PlayerCollissionController.h"
#include "game/gameplay/PlayerMovementController.h"
#include "game/level/LevelSpawner.h"
#include "game/social/CommentManager.h"
#include "tests/game/gameplay/GameWorld.h"

namespace gametest {

class TrackWorld : public GameWorld {
protected:
    void SetUp() override {
        game::GameController::Crowd = false;
        runner = &eng::Instantiate(eng::Resources::Require("Player/Runner"), {0, 0.5f, -50},
                                   eng::Quaternion::identity());
        runner->GetComponent<eng::Rigidbody>()->useGravity(false);
        comm = &eng::SceneObject::Create("CommentManager").AddComponent<game::CommentManager>();
        spawner = &eng::SceneObject::Create("LevelSpawner").AddComponent<game::LevelSpawner>();
        girl = runner->GetComponentInChildren<game::Girl>();
        player = runner->GetComponent<game::Player>();
        pmc = runner->GetComponent<game::PlayerMovementController>();
        pcc = runner->GetComponent<game::PlayerCollissionController>();
        spawner->girl = girl;
        spawner->commManager = comm;
        spawner->collController = pcc;
        Frames(2);
        // The game controller's first frame built a level: clear the track for the test's own objects.
        for (eng::Transform* c : std::vector<eng::Transform*>(spawner->transform().children()))
            eng::Destroy(c->gameObject());
        Frames(1);
        // The feed's own growth (4 a frame) would hide the doublings under test.
        comm->SetEnabled(false);
        comm->watchCounter = 100;
        game::GameController::State = game::GameState::Playing;
        pmc->speed = 50;
        pmc->SetEnabled(false);  // the tests place the runner themselves
    }

    /// Puts the runner at p and runs a frame, so the physics sees her there.
    void MoveRunner(eng::Vector3 p) {
        runner->transform().position(p);
        Frames(2);
    }
    game::AnimationController& Anim() { return *player->animationController; }

    eng::SceneObject* runner = nullptr;
    game::CommentManager* comm = nullptr;
    game::LevelSpawner* spawner = nullptr;
    game::Girl* girl = nullptr;
    game::Player* player = nullptr;
    game::PlayerMovementController* pmc = nullptr;
    game::PlayerCollissionController* pcc = nullptr;
};

}  // namespace gametest
