#pragma once
// Conversions between field values and their JSON form, used by scene files, copies and tools.
#include <cfloat>
#include <climits>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/EnumSlot.h"
#include "engine/core/FieldCodecFwd.h"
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
inline bool InRange(const nlohmann::json& j, int64_t lo, int64_t hi) {
    if (j.is_number_unsigned()) return hi >= 0 && j.get<uint64_t>() <= uint64_t(hi);
    if (!j.is_number_integer()) return false;
    int64_t v = j.get<int64_t>();
    return v >= lo && v <= hi;
}

/// An integer from lo to hi, else FieldError (never a silently narrowed value).
inline int Integer(const nlohmann::json& j, int lo, int hi) {
    if (!j.is_number_integer()) throw FieldError("expected an integer, got " + std::string(j.type_name()));
    if (!InRange(j, lo, hi))
        throw FieldError("expected an integer from " + std::to_string(lo) + " to " + std::to_string(hi) +
                         ", got " + j.dump());
    return j.get<int>();
}

/// A number that a float holds (beyond its range it would turn into infinity).
inline float Number(const nlohmann::json& j) {
    if (!j.is_number()) throw FieldError("expected a number, got " + std::string(j.type_name()));
    double d = j.get<double>();
    if (!(d >= -double(FLT_MAX) && d <= double(FLT_MAX)))
        throw FieldError("expected a number within float range, got " + j.dump());
    return float(d);
}

inline void Floats(const nlohmann::json& j, float* out, size_t minCount, size_t maxCount) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount)
        throw FieldError("expected an array of " + std::to_string(minCount) +
                         (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) + " numbers");
    for (size_t i = 0; i < j.size(); ++i) out[i] = Number(j[i]);
}

/// `count` numbers of an integer vector, each cut toward zero; a number beyond int range is an error.
inline void WholeNumbers(const nlohmann::json& j, int* out, size_t count) {
    float f[4];
    Floats(j, f, count, count);
    for (size_t i = 0; i < count; ++i) {
        if (!(f[i] >= -2147483648.0f && f[i] < 2147483648.0f))
            throw FieldError("expected numbers from -2147483648 to 2147483647");
        out[i] = int(f[i]);
    }
}

Color ParseColor(const nlohmann::json& j);

}  // namespace codec

// FieldCodec<T, Enable> (declared in FieldCodecFwd.h) is the JSON form of one field type; specialised
// below for every type the engine supports, and in a type's own header for types of its own.

template <>
struct FieldCodec<bool> {
    static constexpr const char* kind = "bool";
    static void Read(bool& v, const nlohmann::json& j, FieldReader&) {
        if (!j.is_boolean()) throw FieldError("expected true or false, got " + std::string(j.type_name()));
        v = j.get<bool>();
    }
    static nlohmann::json Write(const bool& v) { return v; }
};

template <>
struct FieldCodec<int> {
    static constexpr const char* kind = "int";
    static void Read(int& v, const nlohmann::json& j, FieldReader&) {
        v = codec::Integer(j, INT_MIN, INT_MAX);
    }
    static nlohmann::json Write(const int& v) { return v; }
};

template <>
struct FieldCodec<float> {
    static constexpr const char* kind = "float";
    static void Read(float& v, const nlohmann::json& j, FieldReader&) { v = codec::Number(j); }
    static nlohmann::json Write(const float& v) { return v; }
};

template <>
struct FieldCodec<std::string> {
    static constexpr const char* kind = "text";
    static void Read(std::string& v, const nlohmann::json& j, FieldReader&) {
        if (!j.is_string()) throw FieldError("expected a text, got " + std::string(j.type_name()));
        v = j.get<std::string>();
    }
    static nlohmann::json Write(const std::string& v) { return v; }
};

template <>
struct FieldCodec<Vector2> {
    static constexpr const char* kind = "vector2";
    static void Read(Vector2& v, const nlohmann::json& j, FieldReader&) { codec::Floats(j, &v.x, 2, 2); }
    static nlohmann::json Write(const Vector2& v) { return {v.x, v.y}; }
};

template <>
struct FieldCodec<Vector3> {
    static constexpr const char* kind = "vector3";
    static void Read(Vector3& v, const nlohmann::json& j, FieldReader&) { codec::Floats(j, &v.x, 3, 3); }
    static nlohmann::json Write(const Vector3& v) { return {v.x, v.y, v.z}; }
};

template <>
struct FieldCodec<Vector4> {
    static constexpr const char* kind = "vector4";
    static void Read(Vector4& v, const nlohmann::json& j, FieldReader&) { codec::Floats(j, &v.x, 4, 4); }
    static nlohmann::json Write(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }
};

template <>
struct FieldCodec<Vector2Int> {
    static constexpr const char* kind = "vector2int";
    static void Read(Vector2Int& v, const nlohmann::json& j, FieldReader&) {
        int n[2];
        codec::WholeNumbers(j, n, 2);
        v = {n[0], n[1]};
    }
    static nlohmann::json Write(const Vector2Int& v) { return {v.x, v.y}; }
};

template <>
struct FieldCodec<Vector3Int> {
    static constexpr const char* kind = "vector3int";
    static void Read(Vector3Int& v, const nlohmann::json& j, FieldReader&) {
        int n[3];
        codec::WholeNumbers(j, n, 3);
        v = {n[0], n[1], n[2]};
    }
    static nlohmann::json Write(const Vector3Int& v) { return {v.x, v.y, v.z}; }
};

/// Rotations are written as Euler angles in degrees.
template <>
struct FieldCodec<Quaternion> {
    static constexpr const char* kind = "rotation";
    static void Read(Quaternion& v, const nlohmann::json& j, FieldReader&) {
        Vector3 e;
        codec::Floats(j, &e.x, 3, 3);
        v = Quaternion::Euler(e);
    }
    static nlohmann::json Write(const Quaternion& v) {
        Vector3 e = v.eulerAngles();
        return {e.x, e.y, e.z};
    }
};

/// Colours are [r, g, b], [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldCodec<Color> {
    static constexpr const char* kind = "colour";
    static void Read(Color& v, const nlohmann::json& j, FieldReader&) { v = codec::ParseColor(j); }
    static nlohmann::json Write(const Color& v) { return {v.r, v.g, v.b, v.a}; }
};

/// Enums by registered name (an integer is accepted too).
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr const char* kind = "enum";
    static void Read(E& v, const nlohmann::json& j, FieldReader&) {
        if (j.is_number_integer()) {
            v = static_cast<E>(codec::Integer(j, INT_MIN, INT_MAX));
            return;
        }
        if (!j.is_string()) throw FieldError("expected an enum name, got " + std::string(j.type_name()));
        std::string s = j.get<std::string>();
        std::string known;
        for (auto& [value, name] : EnumSlot<E>::names) {
            if (name == s) {
                v = static_cast<E>(value);
                return;
            }
            known += (known.empty() ? "" : ", ") + name;
        }
        throw FieldError("unknown value \"" + s + "\" (expected one of: " + known + ")");
    }
    static nlohmann::json Write(const E& v) {
        for (auto& [value, name] : EnumSlot<E>::names)
            if (value == static_cast<int>(v)) return name;
        return static_cast<int>(v);
    }
};

/// References: "/Path/From/Root" (optionally ":Type"), a template resource path, or null.
template <class T>
struct FieldCodec<Ref<T>> {
    static constexpr const char* kind = "ref";
    static void Read(Ref<T>& v, const nlohmann::json& j, FieldReader& reader) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        if (!j.is_string())
            throw FieldError("expected a reference path or null, got " + std::string(j.type_name()));
        std::string s = j.get<std::string>();
        if (!s.empty() && s[0] == '/') {
            reader.ResolveLater(s, [&v, s](SceneObject* o, std::string_view type) {
                v = RefCast<T>(o, type);
                if (!v) throw FieldError("reference \"" + s + "\" does not lead to the expected object");
            });
            return;
        }
        if constexpr (std::is_same_v<T, SceneObject>) {
            v = reader.LoadTemplate(s);
        } else {
            v = RefCast<T>(reader.LoadTemplate(s), "");
            if (!v) throw FieldError("template \"" + s + "\" has no component of the expected type");
        }
    }
    static nlohmann::json Write(const Ref<T>& v) {
        if (!v) return nullptr;
        if constexpr (std::is_same_v<T, SceneObject>) {
            return v->Path();
        } else {
            return v->gameObject().Path();
        }
    }
    static void Remap(Ref<T>& v, const RefRemap& map) {
        if (Object* o = map.Find(v.id())) v = static_cast<T*>(o);
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static inline const std::string kindName = std::string("list<") + FieldCodec<T>::kind + ">";
    static constexpr const char* kind = "list";
    static void Read(std::vector<T>& v, const nlohmann::json& j, FieldReader& reader) {
        if (!j.is_array()) throw FieldError("expected an array, got " + std::string(j.type_name()));
        v.clear();
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            try {
                if constexpr (std::is_same_v<T, bool>) {
                    bool b{};
                    FieldCodec<bool>::Read(b, j[i], reader);
                    v[i] = b;
                } else {
                    FieldCodec<T>::Read(v[i], j[i], reader);
                }
            } catch (const FieldError& e) {
                throw FieldError("[" + std::to_string(i) + "]: " + e.what());
            }
        }
    }
    static nlohmann::json Write(const std::vector<T>& v) {
        nlohmann::json a = nlohmann::json::array();
        for (const auto& x : v) a.push_back(FieldCodec<T>::Write(x));
        return a;
    }
    static void Remap(std::vector<T>& v, const RefRemap& map) {
        if constexpr (requires(T & x) { FieldCodec<T>::Remap(x, map); })
            for (auto& x : v) FieldCodec<T>::Remap(x, map);
    }
};

}  // namespace eng
