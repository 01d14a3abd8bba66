#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"

namespace eng {

class SceneObject;
class Transform;

/// Base of everything attached to a scene object.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& o) : Object(o), type_(o.type_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    /// The object this component is attached to.
    SceneObject& gameObject() const { return *owner_; }
    /// The object's transform (inline: behaviours reach it every frame).
    Transform& transform() const { return *ownerTransform_; }
    /// The registered type of this component (nullptr only for unregistered test doubles).
    const TypeInfo* typeInfo() const { return type_; }
    /// The owning object's name and tag, for convenience.
    const std::string& name() const;
    bool CompareTag(std::string_view tag) const;
    /// True once Destroy was called on this component or its object (it goes at the end of the frame).
    bool destroyPending() const;

    /// The first component of type T on the same object, or nullptr.
    template <class T>
    T* GetComponent() const;

private:
    friend class SceneObject;
    friend class World;
    SceneObject* owner_ = nullptr;
    Transform* ownerTransform_ = nullptr;  // owner_'s transform, set with owner_
    const TypeInfo* type_ = nullptr;
    bool destroyPending_ = false;
};

}  // namespace eng
