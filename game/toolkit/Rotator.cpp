/*
 * Turns the transform in three successive steps scaled by frame time; each starts from the
 * orientation the last one left, so their order affects the result.
 */
#include "game/toolkit/Rotator.h"

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void Rotator::Update() {
    const float dt = eng::Time::deltaTime();
    eng::Transform& t = transform();
    t.Rotate({1, 0, 0}, speed.x * dt);
    t.Rotate({0, 1, 0}, speed.y * dt);
    t.Rotate({0, 0, 1}, speed.z * dt);
}

void Rotator::Bind(eng::TypeBuilder<Rotator>& t) {
    t.field("speed", &Rotator::speed);
}
