#pragma once
#include "engine/core/Behaviour.h"

namespace demo {

/// Turns its object around the y axis at `degreesPerSecond` (in fixed steps, like physics-driven motion).
class DemoSpinner : public eng::Behaviour {
public:
    float degreesPerSecond = 90;
    void FixedUpdate() override;
    static void Bind(eng::TypeBuilder<DemoSpinner>& t);
};

}  // namespace demo
