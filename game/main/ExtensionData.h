#pragma once
#include <stdexcept>
#include <string>

#include "game/main/Data.h"

namespace game {

/// A value of the wrong type for a key, or a key without a default.
struct InvalidCast : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Typed access to the persisted values. The type of each key is the type of its default in
/// GameController::Datas(): bools are stored as the integers 1 / 0, ints and floats as such, text as
/// text, vectors and colours as their text forms. Every Get reads the store afresh.
struct ExtensionData {
    /// The stored value of key, or its default; T must be exactly the key's type (else InvalidCast).
    /// A key without a default throws, except for text, which gives "".
    template <class T>
    static T Get(Data key);
    /// Writes value under key; a value of another type than the key's default throws InvalidCast and
    /// writes nothing; a key without a default is ignored.
    static void Set(Data key, const DataValue& value);
    static void Set(Data key, const char* text) { Set(key, DataValue(std::string(text))); }

    // Shortcuts: Get<bool>, Get<int>, Get<float>, Get<text>, and the vector and colour types.
    static bool B(Data key) { return Get<bool>(key); }
    static int I(Data key) { return Get<int>(key); }
    static float F(Data key) { return Get<float>(key); }
    static std::string Str(Data key) { return Get<std::string>(key); }
    static eng::Vector2 V2(Data key) { return Get<eng::Vector2>(key); }
    static eng::Vector2Int V2I(Data key) { return Get<eng::Vector2Int>(key); }
    static eng::Vector3 V3(Data key) { return Get<eng::Vector3>(key); }
    static eng::Vector3Int V3I(Data key) { return Get<eng::Vector3Int>(key); }
    static eng::Vector4 V4(Data key) { return Get<eng::Vector4>(key); }
    static eng::Color Col(Data key) { return Get<eng::Color>(key); }

    /// The stored value (or default) of key in the key's own type; nullopt-like monostate is not used:
    /// throws InvalidCast for a key without a default. Get<T> is built on it.
    static DataValue Read(Data key);
    /// Same as Read with an explicit default table entry (tests of types no shipped key uses).
    static DataValue Read(const std::string& storeKey, const DataValue& def);
    /// Same as Set with an explicit default (tests of types no shipped key uses).
    static void Write(const std::string& storeKey, const DataValue& def, const DataValue& value);
};

template <class T>
T ExtensionData::Get(Data key) {
    if constexpr (std::is_same_v<T, std::string>) {
        DataValue v;
        try {
            v = Read(key);
        } catch (const InvalidCast&) {
            return {};
        }
        if (auto* s = std::get_if<std::string>(&v)) return *s;
        throw InvalidCast(std::string("key ") + DataKey(key) + " does not hold text");
    } else {
        DataValue v = Read(key);
        if (auto* t = std::get_if<T>(&v)) return *t;
        throw InvalidCast(std::string("key ") + DataKey(key) + " holds another type");
    }
}

}  // namespace game
