#pragma once
#include <concepts>

#include "engine/core/SceneObject.h"

/// The receiver of the scene-object extension family (ExtensionSceneObject.h): a scene object, or
/// anything that names one through `gameObject()` — a component (the object it is attached to), an
/// `eng::Collision` (the other collider's object), an `eng::Collision2D` (the other object). Every
/// member of the family takes one first, so it is written once for all four receivers:
/// `ChildGo(go, {2, 0})`, `ChildGo(*this, {2, 0})` in a behaviour, `ChildGo(collision, {2, 0})`.
/// It holds the object by reference: pass it by value, never keep it.
class GoRef {
public:
    GoRef(eng::SceneObject& go) : go_(&go) {}  // NOLINT: converts on purpose
    template <class R>
    requires requires(const R& r) {
        { r.gameObject() } -> std::convertible_to<eng::SceneObject&>;
    }
    GoRef(const R& r) : go_(&r.gameObject()) {}  // NOLINT: converts on purpose

    eng::SceneObject& go() const { return *go_; }
    operator eng::SceneObject&() const { return *go_; }
    eng::SceneObject* operator->() const { return go_; }

private:
    eng::SceneObject* go_;
};
