#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace eng {

/// Draws a copy of the graphic on the same object offset by `effectDistance` (canvas units) in
/// `effectColor`, beneath it: a drop shadow for texts and images.
class Shadow : public Behaviour {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1};
    static void Bind(TypeBuilder<Shadow>& t);
};

}  // namespace eng
