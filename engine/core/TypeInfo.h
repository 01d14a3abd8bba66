#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"

namespace eng {

class Component;
class FieldReader;
class RefRemap;
struct FieldInfo;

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

/// A pointer to a component's data member with its value type erased. A field's codec casts it back to
/// the member's real type (`F Component::*`) before use, which gives back the original pointer.
using ErasedMember = char Component::*;

/// How the values of one C++ type are read from JSON, written to it and, for values that hold
/// references, remapped when their component is copied. There is one table per value type, shared by
/// every field of that type (engine/core/Registry.h makes them), so a field costs a table entry, not code.
struct FieldOps {
    void (*read)(Component& c, const FieldInfo& f, const nlohmann::json& j, FieldReader& reader);
    void (*write)(const Component& c, const FieldInfo& f, nlohmann::json& out);
    void (*remap)(Component& c, const FieldInfo& f, const RefRemap& map);  // null: holds no references
};

/// A field reachable by name: read from and written to JSON values, with the ids it refers to remapped
/// when its component is copied.
struct FieldInfo {
    std::string name;
    std::string kind;  // "bool", "int", "float", "text", "vector3", "enum", "ref", "list", ...
    ErasedMember member = nullptr;
    const FieldOps* ops = nullptr;
    const void* context = nullptr;  // what the kind's codec needs beyond the value (a flags field's names)
    size_t contextSize = 0;
    /// The numbers a number field accepts from a file (TypeBuilder::range), both ends included;
    /// hasRange false: whatever its type holds.
    bool hasRange = false;
    double minValue = 0, maxValue = 0;

    /// Sets the field of c from j; a value that does not fit (its type, or the field's range) is a
    /// FieldError.
    void read(Component& c, const nlohmann::json& j, FieldReader& reader) const {
        ops->read(c, *this, j, reader);
        if (hasRange) CheckRange(j);
    }
    /// A FieldError when j is a number outside the field's range.
    void CheckRange(const nlohmann::json& j) const;
    /// The field's JSON form (the caller includes <nlohmann/json.hpp>).
    nlohmann::json write(const Component& c) const;
    /// True when the field holds references, which follow a copied tree through `remap`.
    bool holdsRefs() const { return ops->remap != nullptr; }
    /// Points the references the field holds at their copies in map; nothing for fields without any.
    void remap(Component& c, const RefRemap& map) const {
        if (ops->remap) ops->remap(c, *this, map);
    }
};

/// A method without arguments, callable by name (delayed calls, buttons, developer tools).
struct MethodInfo {
    std::string name;
    void (Component::*fn)() = nullptr;  // the type's own method, converted to its Component base
    /// Calls fn on a component of the registered type, through that type's own member pointer.
    void (*callAs)(Component& c, void (Component::*fn)()) = nullptr;

    /// Calls the method on c, whose type is the method's type or derives from it.
    void call(Component& c) const;
};

/// What the engine knows of a component type: its name and base, how to make and copy one, its
/// execution order, the callbacks it overrides, and its fields and methods by name.
struct TypeInfo {
    std::string name;
    int index = -1;  // registration order: a dense key for per-type caches
    const TypeInfo* base = nullptr;
    using CreateFn = std::unique_ptr<Component> (*)();
    using CloneFn = std::unique_ptr<Component> (*)(const Component&);
    CreateFn create = nullptr;  // null for abstract types
    CloneFn clone = nullptr;    // deep copy of own fields; null for abstract types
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

    /// Adds a field; kept out of line so that each binding in a `Bind` is a call, not inlined code. The
    /// names are C strings: a string_view travels through memory in the web build's calling
    /// convention, a pointer in one value, which keeps every binding's call short (docs/web.md).
    FieldInfo& AddField(const char* fieldName, const char* fieldKind, ErasedMember member,
                        const FieldOps& ops);
    /// Adds a method callable by name.
    void AddMethod(const char* methodName, void (Component::*fn)(),
                   void (*callAs)(Component&, void (Component::*)()));
};

/// Where each registered C++ type keeps its TypeInfo.
template <class T>
struct TypeSlot {
    static inline TypeInfo* info = nullptr;
};

}  // namespace eng
