#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CoreTypes.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/TypeInfo.h"

namespace eng {

namespace detail {

// A callback counts as overridden when naming it through T does not land on Behaviour's own.
template <class T>
uint32_t CallbackMask() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return 0;
    } else {
        uint32_t m = 0;
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) m |= kCallUpdate;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>)
            m |= kCallFixedUpdate;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>) m |= kCallLateUpdate;
        if constexpr (!std::is_same_v<decltype(&T::OnGUI), void (Behaviour::*)()>) m |= kCallOnGUI;
        if constexpr (!std::is_same_v<decltype(&T::Start), void (Behaviour::*)()>) m |= kCallStart;
        return m;
    }
}

// Copies of types without a copy constructor: every field of type and its bases that holds no
// references is written from `from` and read into `blank`, which is returned.
std::unique_ptr<Component> CopyByFields(const TypeInfo& type, const Component& from,
                                        std::unique_ptr<Component> blank);

template <class T>
std::unique_ptr<Component> Create() {
    return std::unique_ptr<Component>(new T());
}

// A copy by T's copy constructor, else field by field into a new T.
template <class T>
std::unique_ptr<Component> Clone(const Component& c) {
    if constexpr (std::is_copy_constructible_v<T>)
        return std::unique_ptr<Component>(new T(static_cast<const T&>(c)));
    else
        return CopyByFields(*TypeSlot<T>::info, c, std::unique_ptr<Component>(new T()));
}

/// A data member of T (or of a base of T) as a pointer to a member of Component, its value type erased;
/// `MemberOf<F>` gives the value back.
template <class T, class F, class C>
ErasedMember EraseMember(F C::*member) {
    F T::*own = member;
    return reinterpret_cast<ErasedMember>(static_cast<F Component::*>(own));
}

/// The value of type F that an erased member names in c.
template <class F>
F& MemberOf(Component& c, const FieldInfo& f) {
    return c.*reinterpret_cast<F Component::*>(f.member);
}

template <class F>
const F& MemberOf(const Component& c, const FieldInfo& f) {
    return c.*reinterpret_cast<F Component::*>(f.member);
}

/// The codec table of value type F: one per type, shared by every field of that type.
template <class F>
struct FieldOpsOf {
    static void Read(Component& c, const FieldInfo& f, const nlohmann::json& j, FieldReader& reader) {
        FieldCodec<F>::Read(MemberOf<F>(c, f), j, reader);
    }
    static void Write(const Component& c, const FieldInfo& f, nlohmann::json& out) {
        FieldCodec<F>::Write(MemberOf<F>(c, f), out);
    }
    static constexpr bool kHoldsRefs = requires(F & v, const RefRemap& m) { FieldCodec<F>::Remap(v, m); };
    static void Remap(Component& c, const FieldInfo& f, const RefRemap& map) {
        if constexpr (kHoldsRefs) FieldCodec<F>::Remap(MemberOf<F>(c, f), map);
    }
    static constexpr FieldOps ops = {&Read, &Write, kHoldsRefs ? &Remap : nullptr};
};

/// Calls a method stored in its Component form on c as a T, the type it was registered with, through
/// T's own member pointer: the call is on an object of the pointer's class. Called through the
/// Component form, a method of a base other than the Component part runs on an object that is no
/// Component, which UBSan reports. One function per type with methods.
template <class T>
void CallAs(Component& c, void (Component::*fn)()) {
    (static_cast<T&>(c).*static_cast<void (T::*)()>(fn))();
}

}  // namespace detail

/// Declares a component type's fields, methods and execution order; handed to `T::Bind`. Each binding
/// adds a table entry (the member, the shared codec table of its value type) through an out-of-line call,
/// so a type's registration stays small however many fields it has.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    /// A field by name; F must have a FieldCodec (numbers, text, vectors, colours, enums, refs, lists).
    template <class F, class C>
    TypeBuilder& field(const char* name, F C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the field must belong to T or a base of T");
        info_.AddField(name, FieldCodec<F>::kind, detail::EraseMember<T>(member), detail::FieldOpsOf<F>::ops);
        return *this;
    }

    /// Bounds the number field bound last: a scene or template file giving a value outside
    /// [min, max] is refused where it is read (a size field that would allocate without bound, say).
    TypeBuilder& range(double min, double max) {
        FieldInfo& f = info_.fields.back();
        f.hasRange = true;
        f.minValue = min;
        f.maxValue = max;
        return *this;
    }

    /// A method without arguments, callable by name (Invoke, buttons, tools).
    template <class C>
    TypeBuilder& method(const char* name, void (C::*fn)()) {
        static_assert(std::is_base_of_v<C, T>, "the method must belong to T or a base of T");
        void (T::*own)() = fn;
        info_.AddMethod(name, static_cast<void (Component::*)()>(own), &detail::CallAs<T>);
        return *this;
    }

    /// Callbacks of lower orders run first; equal orders run in creation order.
    TypeBuilder& order(int executionOrder) {
        info_.executionOrder = executionOrder;
        return *this;
    }

    TypeInfo& info() { return info_; }

private:
    TypeInfo& info_;
};

/// The class database: every component type by name. Each library registers its types from one
/// function (no static initialisers), e.g. `RegisterCoreTypes()`.
class Registry {
public:
    static Registry& Get();

    /// Registers T under name with base type Base (already registered), then calls `T::Bind` when
    /// T declares one. Registering a type twice returns the first registration.
    template <class T, class Base>
    TypeInfo& Add(const char* name);

    /// The type registered under name, or nullptr.
    const TypeInfo* Find(std::string_view name) const;
    const std::vector<std::unique_ptr<TypeInfo>>& types() const { return types_; }

    /// Registers the names of an enum's values for scene files and tools. The list is constant data;
    /// only the copy into the enum's slot is code.
    template <class E>
    void Enum(std::initializer_list<std::pair<E, const char*>> names) {
        static_assert(std::is_enum_v<E>, "Enum registers the names of an enum's values");
        std::vector<std::pair<int, std::string>>& slot = EnumSlot<E>::names;
        slot.clear();
        for (const auto& [v, n] : names) slot.emplace_back(static_cast<int>(v), n);
    }

private:
    // The type-independent part of Add, out of line so that each registration stays a few calls: records
    // the type (a derived type's base must be registered: std::logic_error otherwise) and sets slot.
    TypeInfo& AddType(const char* name, bool derived, const TypeInfo* base, uint32_t callbacks,
                      TypeInfo::CreateFn create, TypeInfo::CloneFn clone, TypeInfo*& slot);

    std::vector<std::unique_ptr<TypeInfo>> types_;
};

template <class T, class Base>
TypeInfo& Registry::Add(const char* name) {
    static_assert(std::is_base_of_v<Base, T>, "Base must be a base of T");
    if (TypeSlot<T>::info) return *TypeSlot<T>::info;
    TypeInfo::CreateFn create = nullptr;
    TypeInfo::CloneFn clone = nullptr;
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        create = &detail::Create<T>;
        clone = &detail::Clone<T>;
    }
    constexpr bool derived = !std::is_same_v<T, Base>;
    TypeInfo& info = AddType(name, derived, derived ? TypeSlot<Base>::info : nullptr,
                             detail::CallbackMask<T>(), create, clone, TypeSlot<T>::info);
    if constexpr (requires(TypeBuilder<T> & b) { T::Bind(b); }) {
        TypeBuilder<T> builder(info);
        T::Bind(builder);
    }
    return info;
}

}  // namespace eng
