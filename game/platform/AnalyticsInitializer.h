#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Starts the analytics service on its first frame (runs before the game controller's first frame,
/// so a scene started without the boot scene still reports its progression).
class AnalyticsInitializer : public eng::Behaviour {
public:
    void Start() override;
    static void Bind(eng::TypeBuilder<AnalyticsInitializer>& t);
};

}  // namespace game
