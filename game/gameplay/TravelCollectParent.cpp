/*
 * Shuffles the spots in place, then pairs them with the pickups by index and shows each placed
 * pickup.
 */
#include "game/gameplay/TravelCollectParent.h"

#include <utility>

#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace game {

void TravelCollectParent::Start() {
    // A Fisher-Yates shuffle: Range excludes its upper bound, so with three spots, i = 2 swaps
    // with 0 to 2 and i = 1 with 0 or 1.
    for (int i = int(positions.size()) - 1; i > 0; --i)
        std::swap(positions[i], positions[eng::Random::Range(0, i + 1)]);
    // The shorter list sets the count; surplus pickups are left untouched.
    for (size_t i = 0; i < positions.size() && i < objects.size(); ++i) {
        eng::SceneObject* spot = positions[i].get();
        eng::SceneObject* pickup = objects[i].get();
        if (!spot || !pickup) continue;
        float dx = float(eng::Random::Range(-4, 5));
        pickup->transform().position(spot->transform().position() + eng::Vector3{dx, 0, 0});
        // Shown only after the move, so it never appears at its old place.
        pickup->SetActive(true);
    }
}

void TravelCollectParent::Bind(eng::TypeBuilder<TravelCollectParent>& t) {
    t.field("positions", &TravelCollectParent::positions)
        .field("objects", &TravelCollectParent::objects)
        .field("allObstacles", &TravelCollectParent::allObstacles)
        .field("NotNearObstacles", &TravelCollectParent::NotNearObstacles);
}

}  // namespace game
