#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Marker on the loss container; its Scale is the labels' +0.1 / -0.1 pulse step (nothing calls it).
class Losing : public eng::Behaviour {
public:
    bool ScaleUp = false;
    void Scale();
    static void Bind(eng::TypeBuilder<Losing>& t);
};

}  // namespace game
