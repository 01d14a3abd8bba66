/*
 * Looks the handle up on each call and throws once the object is gone; transform() relies on that
 * check.
 */
#include "engine/physics/Collision2D.h"

#include <stdexcept>

namespace eng {

SceneObject& Collision2D::gameObject() const {
    SceneObject* o = other_.get();
    if (!o) throw std::logic_error("Collision2D: the other object is gone");
    return *o;
}

Transform& Collision2D::transform() const {
    return gameObject().transform();
}

}  // namespace eng
