#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

namespace eng {

/// Keeps its RectTransform on the screen's safe area (free of notches and rounded corners); put
/// edge-anchored HUD parts under it.
class SafeArea : public Behaviour {
public:
    static void Bind(TypeBuilder<SafeArea>&) {}
};

}  // namespace eng
