#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/main/MB.h"

namespace game {

/// Moves a hand pointer endlessly along a closed, smoothed path to show a gesture (the sideways drag
/// on the menu). The path's control points are in this object's local space; the hand is a separate
/// object placed on the path every frame, at `speed` local units per second of game time (it holds
/// still while the game is paused).
///
/// With `hideOnSteer` the tutorial goes away once the player has steered: when, during play, a held
/// pointer has moved sideways by `steerDistance` (a fraction of the screen width) from where it went
/// down, this object and the hand are hidden for the rest of the run.
class TutorialHand : public MB {
public:
    eng::Ref<eng::Transform> handTf;
    /// Control points of the path, in path order.
    std::vector<eng::Vector3> points;
    /// Subdivisions per segment of the smooth curve.
    int smooth = 10;
    /// Distance between consecutive samples; also the unit of the hand's progress. 0.01 or less keeps
    /// the curve's own points.
    float spacing = 10;
    /// Local units per second along the path.
    float speed = 1;
    bool hideOnSteer = false;
    float steerDistance = 0.04f;

    /// The point `dis` units along the sampled loop (wrapping past its end back to the start).
    eng::Vector3 GetPoint(float dis) const;
    /// The sampled closed path (built on the first frame).
    const std::vector<eng::Vector3>& samples() const { return lis; }
    /// Distance travelled so far.
    float distance() const { return dis; }
    /// Builds the sampled path from `points` (the first frame does this).
    void BuildPath();

    void Start() override;
    void Update() override;

    static void Bind(eng::TypeBuilder<TutorialHand>& t);

private:
    bool PlayerSteered();
    void HideTutorial();

    std::vector<eng::Vector3> lis;
    float dis = 0;
    float downX_ = 0;
    bool tracking_ = false;
};

}  // namespace game
