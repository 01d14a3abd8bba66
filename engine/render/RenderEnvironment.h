#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace eng {

/// Scene-wide lighting and backdrop: ambient colour, the sky gradient painted by cameras that clear
/// to the sky, and linear distance fog. One per scene; defaults apply when there is none.
class RenderEnvironment : public Behaviour {
public:
    Color ambientColor{0.42f, 0.45f, 0.52f, 1};
    Color skyTopColor{0.32f, 0.52f, 0.85f, 1};
    Color skyHorizonColor{0.78f, 0.86f, 0.95f, 1};
    bool fog = false;
    Color fogColor{0.78f, 0.86f, 0.95f, 1};
    float fogStart = 40;
    float fogEnd = 160;

    /// The active environment, or one holding the defaults.
    static const RenderEnvironment& Current();
    static void Bind(TypeBuilder<RenderEnvironment>& t);
};

}  // namespace eng
