#include "engine/core/TypeInfo.h"

namespace eng {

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

}  // namespace eng
