#pragma once
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace eng {

class Transform;

/// What a 2D contact tells the behaviour it is reported to: the scene object of the other 2D collider.
/// The engine has no 2D physics step; the record is the smallest one a 2D contact needs, so code
/// written against 2D contacts (and the scene-object extensions taking them) works on any object that
/// stands for the other side. It keeps a handle, so a record kept past the object's destruction
/// reports it gone instead of dangling.
class Collision2D {
public:
    explicit Collision2D(SceneObject& other) : other_(other) {}

    /// The other object, or nullptr once it is destroyed.
    SceneObject* otherObject() const { return other_.get(); }
    /// The other object; throws std::logic_error once it is gone.
    SceneObject& gameObject() const;
    /// Its transform (same failure).
    Transform& transform() const;

private:
    Ref<SceneObject> other_;
};

}  // namespace eng
