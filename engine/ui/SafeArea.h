#pragma once
#include "engine/core/Behaviour.h"

namespace eng {

/// Keeps its RectTransform on the screen's safe area (free of notches, rounded corners, status and home
/// bars); put edge-anchored HUD parts under it. By default the element is stretched over the safe
/// area (its anchors are replaced); with `keepSize` it keeps its own anchors and size and is placed
/// in the safe part of its parent instead.
class SafeArea : public Behaviour {
public:
    bool keepSize = false;
    static void Bind(TypeBuilder<SafeArea>& t);
};

}  // namespace eng
