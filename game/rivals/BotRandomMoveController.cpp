/*
 * Steers a rigid body in timed legs: when a leg's time is up, a new length and heading are drawn,
 * and every playing frame turns the object part of the way and drives it forward. Outside play the
 * velocity is zeroed but the timer and heading are kept, so an interrupted leg resumes.
 */
#include "game/rivals/BotRandomMoveController.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/math/Quaternion.h"

namespace game {

void BotRandomMoveController::Start() {
    if (eng::Rigidbody* body = rb()) {
        body->useGravity(false);
        body->constraints(eng::kFreezePositionY | eng::kFreezeRotation);
    }
}

void BotRandomMoveController::Update() {
    eng::Rigidbody* body = rb();
    if (!IsPlaying()) {
        if (body) body->velocity({0, 0, 0});
        return;
    }
    dt += DT();
    // Both start at 0, so the first playing frame with a time step above 0 draws a leg.
    if (t < dt) {
        dt = 0;
        t = eng::Random::Range(minTime, maxTime);
        // Only the target changes here. At rotSpeed 5 and a 0.02 s frame, curAngle closes a tenth
        // of the gap: 90 degrees left become 81.
        angle = eng::Random::Range(0.0f, 360.0f);
    }
    // A plain blend of the numbers: a turn from 350 to 10 degrees goes the long way round.
    curAngle += (angle - curAngle) * std::clamp(DT() * rotSpeed, 0.0f, 1.0f);
    tf().rotation(eng::Quaternion::Euler({0, curAngle, 0}));
    // Read after the rotation is set, so the bot moves along this frame's heading.
    if (body) body->velocity(tf().forward() * velocity);
}

void BotRandomMoveController::Bind(eng::TypeBuilder<BotRandomMoveController>& b) {
    b.field("velocity", &BotRandomMoveController::velocity)
        .field("rotSpeed", &BotRandomMoveController::rotSpeed)
        .field("minTime", &BotRandomMoveController::minTime)
        .field("maxTime", &BotRandomMoveController::maxTime)
        .field("curAngle", &BotRandomMoveController::curAngle);
}

}  // namespace game
