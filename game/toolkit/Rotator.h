#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

/// Spins its own transform every frame by `speed` degrees per second about its local x, then y, then z
/// axis (the speed is set on the object in the scene).
class Rotator : public eng::Behaviour {
public:
    void Update() override;

    /// The spin in degrees per second about each axis.
    eng::Vector3 spin() const { return speed; }

    static void Bind(eng::TypeBuilder<Rotator>& t);

private:
    eng::Vector3 speed{};
};
