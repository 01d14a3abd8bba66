#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// The group of travel pickups placed after the "Travel" gate: on its first frame it puts its
/// pickups on its candidate spots in a random order, each shifted across the track by a whole number
/// of units in [-4, 4], and shows them.
class TravelCollectParent : public eng::Behaviour {
public:
    /// Candidate spots.
    std::vector<eng::Ref<eng::SceneObject>> positions;
    /// The pickups (hidden until placed); objects[i] goes to the i-th spot of the shuffled order.
    std::vector<eng::Ref<eng::SceneObject>> objects;
    std::vector<eng::Ref<eng::SceneObject>> allObstacles;  // not used
    bool NotNearObstacles = false;                         // not used

    void Start() override;

    static void Bind(eng::TypeBuilder<TravelCollectParent>& t);
};

}  // namespace game
