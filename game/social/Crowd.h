#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Player;

/// One group of fans beside the track. Its fans start hidden (inactive on the template); the crowd
/// shows one at start and one more at every gate, in an order shuffled once, and registers each shown
/// fan with the collision rules so that it reacts to the gates.
class Crowd : public eng::Behaviour {
public:
    /// The group's fan objects (each carries a Fan); shuffled once at start.
    std::vector<eng::Ref<eng::SceneObject>> Fans;
    /// Fans per crowd chosen by the level spawner when it places the crowd (the crowd does not read it).
    int NumberOfFan = 0;

    void Start() override;

    /// Shows the first `count` fans (in the shuffled order) and registers each with the collision rules'
    /// fan list once. A count beyond the group shows the whole group.
    void ShowFans(int count);
    /// Activates the fan object at index i if it still exists.
    void ShowFanByIndex(int i);

    static void Bind(eng::TypeBuilder<Crowd>& t);

private:
    eng::Ref<Player> player;
};

}  // namespace game
