/*
 * One pass over the tagged obstacles fills the returned list and finds the nearest one, with
 * distances taken from the pickup's position before any move.
 */
#include "game/gameplay/ObstacleAvoidance.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

std::vector<eng::Ref<eng::SceneObject>> AvoidNearestObstacle(eng::Transform& self, float shift) {
    std::vector<eng::Ref<eng::SceneObject>> all;
    eng::SceneObject* nearest = nullptr;
    float best = 0;
    eng::Vector3 here = self.position();
    for (eng::SceneObject* o : eng::World::Get().FindAllWithTag("Obstacle")) {
        all.emplace_back(o);
        float d = eng::Vector3::Distance(o->transform().position(), here);
        // The null test admits the first obstacle, since best starts at 0 and no distance is below
        // that; on a tie the earlier one stays.
        if (!nearest || d < best) {
            nearest = o;
            best = d;
        }
    }
    if (nearest && best < kObstacleClearance) {
        float dx = nearest->transform().position().x > 0 ? -shift : shift;
        self.position(here + eng::Vector3{dx, 0, 0});
    }
    return all;
}

}  // namespace game
