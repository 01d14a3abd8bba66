#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// What a travel pickup gives the girl.
enum class TravelItems : int { Hat = 0, Chemodan = 1 };

/// A travel pickup scattered after the "Travel" gate: on its first frame it steps 2 units aside from
/// the nearest obstacle closer than 3 units; any contact gives the girl its item (the hat, or the
/// suitcase with the travel walk) and removes the pickup.
class TravelCollect : public eng::Behaviour {
public:
    TravelItems item = TravelItems::Hat;
    /// Every object tagged "Obstacle", collected on the first frame.
    std::vector<eng::Ref<eng::SceneObject>> allObstacles;

    /// How far a pickup too close to an obstacle moves aside.
    static constexpr float kShift = 2;

    void Start() override;
    void OnTriggerEnter(eng::Collider& other) override;

    static void Bind(eng::TypeBuilder<TravelCollect>& t);
};

}  // namespace game
