#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Sequence.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace game {

/// Floats a text from where it appeared to start + offset (or to the world point `offset` when
/// `isGlobal`) over `time` seconds, shaped by the curve acMove, while its alpha follows acAlpha; then
/// removes the object. Curves are (time, value) keys over 0..1, interpolated linearly.
class FadeAndMoveUp : public eng::Behaviour {
public:
    eng::Vector3 start{}, end{};
    eng::Vector3 offset{0, 2, 0};
    /// Seconds the text lives.
    float time = 2;
    bool isGlobal = false;
    std::vector<eng::Vector2> acMove = {{0, 0}, {1, 1}};
    std::vector<eng::Vector2> acAlpha = {{0, 1}, {1, 0}};

    void Start() override;

    /// The curve's value at t (keys sorted by time; clamped to the first and last key; 0 when empty).
    static float Evaluate(const std::vector<eng::Vector2>& curve, float t);

    static void Bind(eng::TypeBuilder<FadeAndMoveUp>& t);

private:
    eng::Sequence Run(eng::Vector3 from, eng::Vector3 to);
};

}  // namespace game
