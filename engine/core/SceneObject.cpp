/*
 * Keeps an object's component lists in step and passes changes to live scene state on to the
 * World. The owning list, the plain view that starts with the transform, and the behaviour list
 * built on demand are all extended in Attach, which both forms of AddComponent reach once the
 * component's type is set.
 */
#include "engine/core/SceneObject.h"

#include <stdexcept>

#include "engine/core/World.h"

namespace eng {

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {
    static_cast<Component&>(transform_).owner_ = this;
    static_cast<Component&>(transform_).ownerTransform_ = &transform_;
    // The transform is a member, so it enters the view but not owned_, which would delete it.
    componentView_.push_back(&transform_);
}

SceneObject::~SceneObject() {
    // Components go before the transform (a member), so none of them outlives its object's hierarchy.
    componentView_.clear();
    owned_.clear();
}

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    return World::Get().CreateObject(std::move(name), parent);
}

void SceneObject::SetActive(bool on) {
    // Without a scene, as in a template prototype, only the flag is stored and nothing is woken.
    if (scene_)
        World::Get().SetActive(*this, on);
    else
        activeSelf_ = on;
}

std::string SceneObject::Path() const {
    std::string path;
    // Walks upward and prepends: "/Leaf", then "/Child/Leaf", then "/Root/Child/Leaf".
    for (const Transform* t = &transform_; t; t = t->parent()) path = "/" + t->gameObject().name_ + path;
    return path;
}

const std::vector<Behaviour*>& SceneObject::behaviours() const {
    if (!behavioursKnown_) {
        for (Component* c : componentView_)
            if (auto* b = detail::ComponentAs<Behaviour>(c)) behaviours_.push_back(b);
        behavioursKnown_ = true;
    }
    return behaviours_;
}

Component& SceneObject::Attach(std::unique_ptr<Component> c) {
    Component& ref = *c;
    ref.owner_ = this;
    ref.ownerTransform_ = &transform_;
    owned_.push_back(std::move(c));
    componentView_.push_back(&ref);
    // Before the first behaviours() call nothing is added, since that call scans the whole view
    // and would list this component twice.
    if (behavioursKnown_)
        if (auto* b = detail::ComponentAs<Behaviour>(&ref)) behaviours_.push_back(b);
    if (World::Exists()) World::Get().OnComponentAttached(*this, ref);
    return ref;
}

Component& SceneObject::AddComponent(const TypeInfo& type) {
    if (!type.create) throw std::logic_error("component type " + type.name + " cannot be created (abstract)");
    auto c = type.create();
    c->type_ = &type;
    return Attach(std::move(c));
}

const TypeInfo& RequireType(const TypeInfo* info, const char* cppName) {
    if (!info) throw std::logic_error(std::string("component type ") + cppName + " was never registered");
    return *info;
}

}  // namespace eng
