#include "engine/core/TypeInfo.h"

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"

namespace eng {

nlohmann::json FieldInfo::write(const Component& c) const {
    nlohmann::json out;
    ops->write(c, *this, out);
    return out;
}

void FieldInfo::CheckRange(const nlohmann::json& j) const {
    if (!j.is_number()) return;
    const double v = j.get<double>();
    if (v >= minValue && v <= maxValue) return;
    // Whole-number ends print without a fraction ("from 3 to 1024").
    auto text = [](double d) {
        nlohmann::json n = d;
        if (d == double(int64_t(d))) n = int64_t(d);
        return n.dump();
    };
    throw FieldError("expected a number from " + text(minValue) + " to " + text(maxValue) + ", got " +
                     j.dump());
}

void MethodInfo::call(Component& c) const {
    callAs(c, fn);
}

// The derived type is searched first, so its field hides a base field of the same name.
const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const FieldInfo& f : t->fields)
            if (f.name == fieldName) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const MethodInfo& m : t->methods)
            if (m.name == methodName) return &m;
    return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

std::vector<std::string> TypeInfo::AllFieldNames() const {
    std::vector<std::string> names;
    for (const TypeInfo* t = this; t; t = t->base)
        for (const FieldInfo& f : t->fields) names.push_back(f.name);
    return names;
}

FieldInfo& TypeInfo::AddField(const char* fieldName, const char* fieldKind, ErasedMember member,
                              const FieldOps& ops) {
    FieldInfo& f = fields.emplace_back();
    f.name = fieldName;
    f.kind = fieldKind;
    f.member = member;
    f.ops = &ops;
    return f;
}

void TypeInfo::AddMethod(const char* methodName, void (Component::*fn)(),
                         void (*callAs)(Component&, void (Component::*)())) {
    methods.push_back({std::string(methodName), fn, callAs});
}

}  // namespace eng
