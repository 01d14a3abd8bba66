#pragma once
#include <array>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace eng {

class Behaviour;
class Scene;

namespace detail {

// c as a T for a component without a registered type (an object's own transform): the answer is
// remembered per C++ type, so the cast runs once for each such type rather than on every look-up.
template <class T>
T* UnregisteredComponentAs(Component* c) {
    static std::array<std::pair<const std::type_info*, bool>, 8> known{};
    static size_t count = 0;
    const std::type_info* type = &typeid(*c);
    for (size_t i = 0; i < count; ++i)
        if (known[i].first == type) return known[i].second ? static_cast<T*>(c) : nullptr;
    T* t = dynamic_cast<T*>(c);
    if (count < known.size()) known[count++] = {type, t != nullptr};
    return t;
}

// c as a T, or nullptr. Component lookups run every frame, and a dynamic_cast (with its type-name
// comparisons) per component dominated them; whether a registered component type converts to T never
// changes, so the answer is remembered per registered type.
template <class T>
T* ComponentAs(Component* c) {
    if constexpr (std::is_same_v<T, Component>) {
        return c;
    } else {
        if (!c) return nullptr;
        const TypeInfo* type = c->typeInfo();
        if (!type || type->index < 0) return UnregisteredComponentAs<T>(c);
        static std::vector<int8_t> known;  // per registered type: -1 not yet seen, 0 no, 1 yes
        size_t i = size_t(type->index);
        if (i >= known.size()) known.resize(i + 1, -1);
        if (known[i] < 0) known[i] = dynamic_cast<T*>(c) ? 1 : 0;
        return known[i] ? static_cast<T*>(c) : nullptr;
    }
}

}  // namespace detail

/// c as a T, or nullptr: a `dynamic_cast` whose answer is remembered per component type, so a per-frame
/// path casts once per type rather than on every call.
template <class T>
T* ComponentCast(Component* c) {
    return detail::ComponentAs<T>(c);
}

/// An object of a scene: a name, a tag, a layer, its own active flag, a transform and components.
/// Objects are created and destroyed through the World (see `Create`, `Instantiate`, `Destroy`).
class SceneObject final : public Object {
public:
    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    /// A new empty object in the active scene, under parent when given.
    static SceneObject& Create(std::string name, Transform* parent = nullptr);

    const std::string& name() const { return name_; }
    void name(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void tag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void layer(int l) { layer_ = l; }

    /// The object's own flag; activeInHierarchy also needs every ancestor active.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activating wakes behaviours that never woke and sends OnEnable; deactivating sends OnDisable
    /// and stops this subtree's timed sequences.
    void SetActive(bool on);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    /// The scene holding this object, or nullptr for a template prototype.
    Scene* scene() const { return scene_; }
    bool destroyPending() const { return destroyPending_; }
    /// Rises with every object the world creates: sorting by it gives the world's own object order.
    uint64_t creationOrder() const { return creationSeq_; }
    /// "/Root/Child/Leaf": the object's path from its root.
    std::string Path() const;

    /// All attached components, the transform first.
    const std::vector<Component*>& components() const { return componentView_; }
    /// The attached behaviours in attach order, for engine systems that tell an object's behaviours of
    /// an event (contacts) without testing every component's type each time. Found on first use, then
    /// kept as components come and go (a behaviour attached later goes to the end).
    const std::vector<Behaviour*>& behaviours() const;

    /// Attaches a new T; on a live active object it is woken at once.
    template <class T>
    T& AddComponent();
    /// Attaches a component created from its registered type.
    Component& AddComponent(const TypeInfo& type);

    /// The first attached T, or nullptr.
    template <class T>
    T* GetComponent() const {
        for (Component* c : componentView_)
            if (auto* t = detail::ComponentAs<T>(c)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (Component* c : componentView_)
            if (auto* t = detail::ComponentAs<T>(c)) out.push_back(t);
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    /// The first T on this object or its descendants (depth first); inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    /// Every T on this object and its descendants.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// The first T on this object or an ancestor.
    template <class T>
    T* GetComponentInParent() const;

private:
    friend class World;
    explicit SceneObject(std::string name);
    Component& Attach(std::unique_ptr<Component> c);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    mutable bool behavioursKnown_ = false;
    Scene* scene_ = nullptr;
    uint64_t creationSeq_ = 0;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> owned_;  // every component except the transform
    std::vector<Component*> componentView_;
    mutable std::vector<Behaviour*> behaviours_;  // valid once behavioursKnown_
};

/// Registered-type lookup used by AddComponent<T>; throws when T was never registered.
const TypeInfo& RequireType(const TypeInfo* info, const char* cppName);

template <class T>
T& SceneObject::AddComponent() {
    const TypeInfo& type = RequireType(TypeSlot<T>::info, typeid(T).name());
    auto c = std::make_unique<T>();
    T& ref = *c;
    static_cast<Component&>(ref).type_ = &type;
    Attach(std::move(c));
    return ref;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_ && scene_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* c : transform_.children())
        if (T* t = c->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_ && scene_) return out;
    GetComponents(out);
    for (Transform* c : transform_.children()) {
        auto sub = c->gameObject().GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace eng
