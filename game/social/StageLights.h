#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace game {

/// One spotlight of the finish stage: it turns 2.5 degrees a frame about its own y axis and shows its
/// beam (its first child, hidden until then) when the finish line wakes the stage. The beam's colour
/// `Col` goes on the beam's own material: the renderer of the first child of its first child.
class StageLights : public eng::Behaviour {
public:
    /// The beam colour.
    eng::Color Col{1, 1, 0.8f, 0.35f};

    void Awake() override;
    void Update() override;

    /// Shows the beam.
    void ShowLight();

    static void Bind(eng::TypeBuilder<StageLights>& t);

private:
    double ticks_ = 0;  // the turn is 2.5 degrees every 60th of a second
};

}  // namespace game
