/*
 * Turns a held pointer into heading and velocity for the rigid body, once per frame.
 * AltControllerBody decides whether there is a body to steer, and a null result ends the frame.
 * The centre `mp` persists between frames: a press sets it, and holding measures from it and may
 * pull it along.
 */
#include "game/gameplay/PlayerHoleIoController.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/AltControllerBody.h"
#include "game/toolkit/Ang.h"

namespace game {

void PlayerHoleIoController::Start() {
    AltControllerBody::Prepare(rb());
}

void PlayerHoleIoController::Update() {
    eng::Rigidbody* body = AltControllerBody::Steered(rb(), IsPlaying() || isPlaying);
    if (!body) return;
    if (IsDown()) mp = MP();
    if (IsClick()) {
        const eng::Vector3 finger = MP();
        dis = eng::Vector3::Distance(mp, finger);
        // Moving from the finger towards the centre leaves the centre exactly `radius` from the
        // finger.
        if (dis > radius) mp = eng::Vector3::MoveTowards(finger, mp, radius);
        // A finger on the centre points nowhere: the body keeps its heading (and stands).
        if (dis > 0) tf().rotation(eng::Quaternion::Euler(0, Ang::LookForward(mp, finger), 0));
        // `dis` keeps the distance from before the pull, hence the clamp: with radius 100 and
        // speed 10, 50 pixels give 5 units per second, and 150 pixels give 10, not 15.
        body->velocity(tf().forward() * std::clamp(dis / radius, 0.0f, 1.0f) * speed);
    }
    if (IsUp()) AltControllerBody::Hold(body);
}

void PlayerHoleIoController::Bind(eng::TypeBuilder<PlayerHoleIoController>& t) {
    t.field("speed", &PlayerHoleIoController::speed)
        .field("radius", &PlayerHoleIoController::radius)
        .field("isPlaying", &PlayerHoleIoController::isPlaying)
        .field("dis", &PlayerHoleIoController::dis);
}

}  // namespace game
