#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"

namespace eng {

class Component;
class FieldReader;
class RefRemap;

/// Declares a type's fields, methods and order in its `Bind`; defined in engine/core/Registry.h. Named here
/// so that a component's header can declare `static void Bind(TypeBuilder<T>&)` without the codecs.
template <class T>
class TypeBuilder;

/// Bits of the per-frame callbacks a type overrides; only overriding behaviours are ticked by them.
enum CallbackBits : uint32_t {
    kCallUpdate = 1u << 0,
    kCallFixedUpdate = 1u << 1,
    kCallLateUpdate = 1u << 2,
    kCallOnGUI = 1u << 3,
    kCallStart = 1u << 4,
};

/// A field reachable by name: read from and written to JSON values, with the ids it refers to remapped
/// when its component is copied.
struct FieldInfo {
    std::string name;
    std::string kind;  // "bool", "int", "float", "text", "vector3", "enum", "ref", "list<...>", ...
    std::function<void(Component&, const nlohmann::json&, FieldReader&)> read;
    std::function<nlohmann::json(const Component&)> write;
    std::function<void(Component&, const RefRemap&)> remap;  // empty unless the field holds references
};

/// A method without arguments, callable by name (delayed calls, buttons, developer tools).
struct MethodInfo {
    std::string name;
    std::function<void(Component&)> call;
};

/// What the engine knows of a component type: its name and base, how to make and copy one, its
/// execution order, the callbacks it overrides, and its fields and methods by name.
struct TypeInfo {
    std::string name;
    int index = -1;  // registration order: a dense key for per-type caches
    const TypeInfo* base = nullptr;
    std::function<std::unique_ptr<Component>()> create;                 // empty for abstract types
    std::function<std::unique_ptr<Component>(const Component&)> clone;  // deep copy of own fields
    int executionOrder = 0;
    uint32_t callbacks = 0;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    /// The field of this type or a base, or nullptr.
    const FieldInfo* FindField(std::string_view fieldName) const;
    /// The method of this type or a base, or nullptr.
    const MethodInfo* FindMethod(std::string_view methodName) const;
    /// True when this type is other or derives from it.
    bool IsA(const TypeInfo& other) const;
    /// Names of every field of this type and its bases (for error messages and tools).
    std::vector<std::string> AllFieldNames() const;
};

/// Where each registered C++ type keeps its TypeInfo.
template <class T>
struct TypeSlot {
    static inline TypeInfo* info = nullptr;
};

}  // namespace eng
