#include "engine/core/Registry.h"

namespace eng {

Registry& Registry::Get() {
    static Registry registry;
    return registry;
}

const TypeInfo* Registry::Find(std::string_view name) const {
    for (const auto& t : types_)
        if (t->name == name) return t.get();
    return nullptr;
}

void RegisterCoreTypes() {
    Registry& r = Registry::Get();
    r.Add<Component, Component>("Component");
    r.Add<Behaviour, Component>("Behaviour");
    r.Add<Transform, Component>("Transform");
}

}  // namespace eng
