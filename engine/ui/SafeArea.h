#pragma once
#include "engine/core/Behaviour.h"

namespace eng {

/// Keeps its RectTransform on the screen's safe area (free of notches and rounded corners); put
/// edge-anchored HUD parts under it.
class SafeArea : public Behaviour {};

}  // namespace eng
