/*
 * Answers through owner_, so a component must be attached to an object before its name or tag is
 * asked for.
 */
#include "engine/core/Component.h"

#include "engine/core/SceneObject.h"

namespace eng {

const std::string& Component::name() const {
    return owner_->name();
}
bool Component::CompareTag(std::string_view tag) const {
    return owner_->CompareTag(tag);
}
bool Component::destroyPending() const {
    return destroyPending_ || owner_->destroyPending();
}

}  // namespace eng
