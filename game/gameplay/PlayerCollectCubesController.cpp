#include "game/gameplay/PlayerCollectCubesController.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/AltControllerBody.h"

namespace game {

void PlayerCollectCubesController::Start() {
    AltControllerBody::Prepare(rb());
}

void PlayerCollectCubesController::Update() {
    eng::Rigidbody* body = AltControllerBody::Steered(rb(), IsPlaying() || isPlaying);
    if (!body) return;
    if (IsDown()) {
        mp = MP();
        staPos = body->position();
    }
    if (IsClick()) {
        const eng::Vector3 finger = MP();
        pos = staPos + eng::Vector3{(finger.x - mp.x) * posScl, 0, (finger.y - mp.y) * posScl};
    }
    // The body moves on the ground plane at its own (frozen) height, so the target is taken at that
    // height: a target below or above it (the origin before any press) would otherwise never be reached
    // and would tip the body over to look at it.
    const eng::Vector3 at = body->position();
    const eng::Vector3 target{pos.x, at.y, pos.z};
    dis = eng::Vector3::Distance(at, target);
    if (dis < kArrive) {
        tf().position(target);
        AltControllerBody::Hold(body);
        return;
    }
    tf().rotation(eng::Quaternion::LookRotation(target - at));
    body->velocity(tf().forward() * std::clamp(dis / disTh, 0.0f, 1.0f) * speed);
}

void PlayerCollectCubesController::Bind(eng::TypeBuilder<PlayerCollectCubesController>& t) {
    t.field("speed", &PlayerCollectCubesController::speed)
        .field("posScl", &PlayerCollectCubesController::posScl)
        .field("disTh", &PlayerCollectCubesController::disTh)
        .field("isPlaying", &PlayerCollectCubesController::isPlaying)
        .field("dis", &PlayerCollectCubesController::dis)
        .field("staPos", &PlayerCollectCubesController::staPos)
        .field("pos", &PlayerCollectCubesController::pos);
}

}  // namespace game
