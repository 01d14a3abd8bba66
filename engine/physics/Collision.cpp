/*
 * Resolves the stored handle on every call, so a destroyed collider raises logic_error;
 * transform() inherits that check through gameObject().
 */
#include "engine/physics/Collision.h"

#include <stdexcept>

#include "engine/core/SceneObject.h"

namespace eng {

SceneObject& Collision::gameObject() const {
    Collider* c = collider_.get();
    if (!c) throw std::logic_error("Collision: the other collider is gone");
    return c->gameObject();
}

Transform& Collision::transform() const {
    return gameObject().transform();
}

}  // namespace eng
