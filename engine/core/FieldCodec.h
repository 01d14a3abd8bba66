#pragma once
// Conversions between field values and their JSON form, used by scene files, copies and tools. Only the
// JSON library's forward declarations are seen here: every codec reads from a `const nlohmann::json&`
// and writes into a `nlohmann::json&`, and the work on the values is done out of line (FieldCodec.cpp
// and the files of each type's own codec), so a file that binds fields does not compile the JSON library.
#include <cfloat>
#include <climits>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/EnumSlot.h"
#include "engine/core/FieldCodecFwd.h"
#include "engine/core/FunctionRef.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

namespace eng {

/// A field value that does not fit its type; the loader adds the file and JSON location.
struct FieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What a field needs from whoever is reading it: references by path are resolved once the whole tree
/// exists, template paths are loaded on the spot.
class FieldReader {
public:
    virtual ~FieldReader() = default;
    /// Resolves "/A/B" or "/A/B:Type" after the tree is built; bind receives the object and type name.
    virtual void ResolveLater(const std::string& path,
                              std::function<void(SceneObject*, std::string_view)> bind) = 0;
    /// The prototype root of a template resource path.
    virtual SceneObject* LoadTemplate(const std::string& resourcePath) = 0;
};

/// Old ids of a copied tree mapped to the new objects, so references inside the tree follow the copy.
class RefRemap {
public:
    void Add(ObjectId from, Object* to) { map_[Key(from)] = to; }
    /// The replacement, or nullptr when id lies outside the copied tree.
    Object* Find(ObjectId id) const {
        auto it = map_.find(Key(id));
        return it == map_.end() ? nullptr : it->second;
    }

private:
    static uint64_t Key(ObjectId id) { return (uint64_t(id.index) << 32) | id.generation; }
    std::unordered_map<uint64_t, Object*> map_;
};

/// The component of type T on o: by type name when given, else the first one that is a T.
template <class T>
T* RefCast(SceneObject* o, std::string_view typeName) {
    if (!o) return nullptr;
    if constexpr (std::is_same_v<T, SceneObject>) {
        return o;
    } else {
        if (typeName.empty()) return o->GetComponent<T>();
        for (Component* c : o->components())
            if (c->typeInfo() && c->typeInfo()->name == typeName) return dynamic_cast<T*>(c);
        return nullptr;
    }
}

namespace codec {

/// True when j is an integer from lo to hi (a value too large for 64 bits is not an integer here).
bool InRange(const nlohmann::json& j, int64_t lo, int64_t hi);

/// An integer from lo to hi, else FieldError (never a silently narrowed value).
int Integer(const nlohmann::json& j, int lo, int hi);

/// A number that a float holds (beyond its range it would turn into infinity).
float Number(const nlohmann::json& j);

/// minCount to maxCount numbers of an array, each a float (Number), into out.
void Floats(const nlohmann::json& j, float* out, size_t minCount, size_t maxCount);

/// `count` numbers of an integer vector, each cut toward zero; a number beyond int range is an error.
void WholeNumbers(const nlohmann::json& j, int* out, size_t count);

Color ParseColor(const nlohmann::json& j);

/// Sets the reference field at `field` from an object and a type name (nullptr and "" for null) and tells
/// whether the field now leads to the expected object. One plain function per reference type: a
/// std::function of a lambda would bring its own vtable, type name and copies for every type.
using AssignRef = bool (*)(void* field, SceneObject* target, std::string_view type);

/// Reads a reference: null, a "/Path" resolved once the tree exists, or a template path loaded now.
/// `assign` sets the field at `field` (which must stay where it is until the tree is resolved); a
/// template root is enough when `toObject` (a reference to a scene object). Anything else is a
/// FieldError.
void ReadRef(const nlohmann::json& j, FieldReader& reader, bool toObject, AssignRef assign, void* field);
/// A reference's JSON form into out: the path of its object, or null.
void WriteRef(const SceneObject* target, nlohmann::json& out);

/// An enum value from its registered name (or an integer), else FieldError naming the known names.
int ReadEnum(const nlohmann::json& j, const std::vector<std::pair<int, std::string>>& names);
/// An enum value's registered name into out, or the number when it has none.
void WriteEnum(int value, const std::vector<std::pair<int, std::string>>& names, nlohmann::json& out);

/// Reads a list: FieldError unless j is an array; else resize(count), then read(i, item) for each item,
/// whose FieldError gets the item's index in front ("[2]: ...").
void ReadList(const nlohmann::json& j, FunctionRef<void(size_t)> resize,
              FunctionRef<void(size_t, const nlohmann::json&)> read);
/// Makes out a JSON array of count items, item i written by write(i, item).
void WriteList(size_t count, FunctionRef<void(size_t, nlohmann::json&)> write, nlohmann::json& out);

/// The JSON form of a value, for codecs made of other codecs, tools and tests; the caller includes
/// <nlohmann/json.hpp> (Json is only a parameter so that this header does not need it).
template <class T, class Json = nlohmann::json>
Json ToJson(const T& value) {
    Json out;
    FieldCodec<T>::Write(value, out);
    return out;
}

}  // namespace codec

// FieldCodec<T, Enable> (declared in FieldCodecFwd.h) is the JSON form of one field type; specialised
// below for every type the engine supports, and in a type's own header for types of its own. The plain
// types' Read and Write are defined in FieldCodec.cpp, and the templates (enums, references, lists) keep
// only their per-type access here and hand the JSON work to the codec helpers above.

template <>
struct FieldCodec<bool> {
    static constexpr const char* kind = "bool";
    static void Read(bool& v, const nlohmann::json& j, FieldReader&);
    static void Write(const bool& v, nlohmann::json& out);
};

template <>
struct FieldCodec<int> {
    static constexpr const char* kind = "int";
    static void Read(int& v, const nlohmann::json& j, FieldReader&);
    static void Write(const int& v, nlohmann::json& out);
};

template <>
struct FieldCodec<float> {
    static constexpr const char* kind = "float";
    static void Read(float& v, const nlohmann::json& j, FieldReader&);
    static void Write(const float& v, nlohmann::json& out);
};

template <>
struct FieldCodec<std::string> {
    static constexpr const char* kind = "text";
    static void Read(std::string& v, const nlohmann::json& j, FieldReader&);
    static void Write(const std::string& v, nlohmann::json& out);
};

template <>
struct FieldCodec<Vector2> {
    static constexpr const char* kind = "vector2";
    static void Read(Vector2& v, const nlohmann::json& j, FieldReader&);
    static void Write(const Vector2& v, nlohmann::json& out);
};

template <>
struct FieldCodec<Vector3> {
    static constexpr const char* kind = "vector3";
    static void Read(Vector3& v, const nlohmann::json& j, FieldReader&);
    static void Write(const Vector3& v, nlohmann::json& out);
};

template <>
struct FieldCodec<Vector4> {
    static constexpr const char* kind = "vector4";
    static void Read(Vector4& v, const nlohmann::json& j, FieldReader&);
    static void Write(const Vector4& v, nlohmann::json& out);
};

template <>
struct FieldCodec<Vector2Int> {
    static constexpr const char* kind = "vector2int";
    static void Read(Vector2Int& v, const nlohmann::json& j, FieldReader&);
    static void Write(const Vector2Int& v, nlohmann::json& out);
};

template <>
struct FieldCodec<Vector3Int> {
    static constexpr const char* kind = "vector3int";
    static void Read(Vector3Int& v, const nlohmann::json& j, FieldReader&);
    static void Write(const Vector3Int& v, nlohmann::json& out);
};

/// Rotations are written as Euler angles in degrees.
template <>
struct FieldCodec<Quaternion> {
    static constexpr const char* kind = "rotation";
    static void Read(Quaternion& v, const nlohmann::json& j, FieldReader&);
    static void Write(const Quaternion& v, nlohmann::json& out);
};

/// Colours are [r, g, b], [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldCodec<Color> {
    static constexpr const char* kind = "colour";
    static void Read(Color& v, const nlohmann::json& j, FieldReader&);
    static void Write(const Color& v, nlohmann::json& out);
};

/// Enums by registered name (an integer is accepted too).
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr const char* kind = "enum";
    static void Read(E& v, const nlohmann::json& j, FieldReader&) {
        v = static_cast<E>(codec::ReadEnum(j, EnumSlot<E>::names));
    }
    static void Write(const E& v, nlohmann::json& out) {
        codec::WriteEnum(static_cast<int>(v), EnumSlot<E>::names, out);
    }
};

/// References: "/Path/From/Root" (optionally ":Type"), a template resource path, or null.
template <class T>
struct FieldCodec<Ref<T>> {
    static constexpr const char* kind = "ref";
    static void Read(Ref<T>& v, const nlohmann::json& j, FieldReader& reader) {
        codec::ReadRef(j, reader, std::is_same_v<T, SceneObject>, &Assign, &v);
    }
    static bool Assign(void* field, SceneObject* o, std::string_view type) {
        Ref<T>& v = *static_cast<Ref<T>*>(field);
        v = RefCast<T>(o, type);
        return bool(v);
    }
    static void Write(const Ref<T>& v, nlohmann::json& out) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            codec::WriteRef(v.get(), out);
        } else {
            T* target = v.get();
            codec::WriteRef(target ? &target->gameObject() : nullptr, out);
        }
    }
    static void Remap(Ref<T>& v, const RefRemap& map) {
        if (Object* o = map.Find(v.id())) v = static_cast<T*>(o);
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static constexpr const char* kind = "list";
    static void Read(std::vector<T>& v, const nlohmann::json& j, FieldReader& reader) {
        codec::ReadList(
            j,
            [&v](size_t count) {
                v.clear();
                v.resize(count);
            },
            [&v, &reader](size_t i, const nlohmann::json& item) {
                if constexpr (std::is_same_v<T, bool>) {
                    bool b{};
                    FieldCodec<bool>::Read(b, item, reader);
                    v[i] = b;
                } else {
                    FieldCodec<T>::Read(v[i], item, reader);
                }
            });
    }
    static void Write(const std::vector<T>& v, nlohmann::json& out) {
        codec::WriteList(
            v.size(), [&v](size_t i, nlohmann::json& item) { FieldCodec<T>::Write(v[i], item); }, out);
    }
    static void Remap(std::vector<T>& v, const RefRemap& map) {
        if constexpr (requires(T & x) { FieldCodec<T>::Remap(x, map); })
            for (auto& x : v) FieldCodec<T>::Remap(x, map);
    }
};

}  // namespace eng
