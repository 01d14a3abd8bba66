#pragma once
#include "game/gameplay/Ice.h"

namespace game {

/// A "Budreh" zone (named "BudrehZone", tagged "Obstacle"): the runner touching it does the "Budreh"
/// move (the girl's Budreh) and every fan on show boos; the viewer count stays. It acts once.
class BudrehMod : public Ice {
public:
    void OnTriggerEnter(eng::Collider& other) override;

    static void Bind(eng::TypeBuilder<BudrehMod>& t);
};

}  // namespace game
