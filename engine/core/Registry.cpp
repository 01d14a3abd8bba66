#include "engine/core/Registry.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

namespace {

// Reads the fields of a copy without any reference resolution: fields holding references are skipped.
class NoReader final : public FieldReader {
public:
    void ResolveLater(const std::string&, std::function<void(SceneObject*, std::string_view)>) override {}
    SceneObject* LoadTemplate(const std::string&) override { return nullptr; }
};

}  // namespace

std::unique_ptr<Component> detail::CopyByFields(const TypeInfo& type, const Component& from,
                                                std::unique_ptr<Component> blank) {
    NoReader reader;
    // Walks from the type up through its bases. Each plain value goes through JSON into blank;
    // reference fields keep what blank's constructor gave them, since NoReader binds nothing.
    for (const TypeInfo* t = &type; t; t = t->base)
        for (const FieldInfo& f : t->fields)
            if (!f.holdsRefs()) f.read(*blank, f.write(from), reader);
    return blank;
}

TypeInfo& Registry::AddType(const char* name, bool derived, const TypeInfo* base, uint32_t callbacks,
                            TypeInfo::CreateFn create, TypeInfo::CloneFn clone, TypeInfo*& slot) {
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->base = base;
    if (derived && !base) throw std::logic_error("register the base of " + info->name + " first");
    if (base) info->executionOrder = base->executionOrder;
    info->callbacks = callbacks;
    info->create = create;
    info->clone = clone;
    info->index = int(types_.size());
    slot = info.get();
    types_.push_back(std::move(info));
    return *slot;
}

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
