#include "game/main/ExtensionData.h"

#include <cmath>

#include "engine/core/Prefs.h"
#include "game/extensions/ExtensionTypeCast.h"
#include "game/main/GameController.h"

namespace game {

namespace {

// The first matching entry wins, and null means the key has none. The pointer leads into the table
// itself, so it is valid only as long as that entry lives; both callers use it at once.
const DataValue* DefaultOf(Data key) {
    for (const auto& [k, v] : GameController::Datas())
        if (k == key) return &v;
    return nullptr;
}

}  // namespace

DataValue ExtensionData::Read(Data key) {
    const DataValue* def = DefaultOf(key);
    // The message gives the key's number because DataKey returns an empty name for a value outside
    // the enumeration.
    if (!def) throw InvalidCast("no stored value has the key " + std::to_string(int(key)));
    return Read(DataKey(key), *def);
}

namespace {

// A stored text the type's parser refuses (a colour that is not a colour): the default, with the
// store's one warning for the key. A save cannot have written it, so the store was edited or broken.
bool AllFinite(const eng::Vector2& v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
bool AllFinite(const eng::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool AllFinite(const eng::Vector4& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::isfinite(v.w);
}
bool AllFinite(const eng::Color& c) {
    return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a);
}
bool AllFinite(const eng::Vector2Int&) {
    return true;
}
bool AllFinite(const eng::Vector3Int&) {
    return true;
}

// Parsed without exceptions: the web build catches none here.
template <typename V, typename Parse>
DataValue ParseStored(const std::string& k, const V& def, Parse parse) {
    const std::string stored = eng::Prefs::GetString(k, ExtensionTypeCast::Str(def));
    std::string why;
    const std::optional<V> value = parse(stored, &why);
    if (!value) {
        eng::Prefs::ReportUnusable(k, "cannot be read (" + why + ")");
        return def;
    }
    // A save writes only finite values: NaN or infinity comes from an edited or broken store.
    if (AllFinite(*value)) return *value;
    eng::Prefs::ReportUnusable(k, "has a part that is not a finite number");
    return def;
}

}  // namespace

// The default goes to the store in its stored form, so a missing and a present key take one path.
DataValue ExtensionData::Read(const std::string& k, const DataValue& def) {
    using eng::Prefs;
    return std::visit(
        [&](const auto& d) -> DataValue {
            using V = std::decay_t<decltype(d)>;
            if constexpr (std::is_same_v<V, bool>)
                return Prefs::GetInt(k, d ? 1 : 0) == 1;
            else if constexpr (std::is_same_v<V, int>)
                return Prefs::GetInt(k, d);
            else if constexpr (std::is_same_v<V, float>)
                return Prefs::GetFloat(k, d);
            else if constexpr (std::is_same_v<V, std::string>)
                return Prefs::GetString(k, d);
            else if constexpr (std::is_same_v<V, eng::Vector2>)
                return ParseStored(k, d,
                                   [](const std::string& s, std::string* why) { return TryV2(s, why); });
            else if constexpr (std::is_same_v<V, eng::Vector2Int>)
                return ParseStored(k, d,
                                   [](const std::string& s, std::string* why) { return TryV2I(s, why); });
            else if constexpr (std::is_same_v<V, eng::Vector3>)
                return ParseStored(k, d,
                                   [](const std::string& s, std::string* why) { return TryV3(s, why); });
            else if constexpr (std::is_same_v<V, eng::Vector3Int>)
                return ParseStored(k, d,
                                   [](const std::string& s, std::string* why) { return TryV3I(s, why); });
            else if constexpr (std::is_same_v<V, eng::Vector4>)
                return ParseStored(k, d,
                                   [](const std::string& s, std::string* why) { return TryV4(s, why); });
            else
                return ParseStored(k, d,
                                   [](const std::string& s, std::string* why) { return TryCol(s, why); });
        },
        def);
}

// A key without a default is dropped silently here, while Read throws for it.
void ExtensionData::Set(Data key, const DataValue& value) {
    const DataValue* def = DefaultOf(key);
    if (!def) return;
    Write(DataKey(key), *def, value);
}

void ExtensionData::Write(const std::string& k, const DataValue& def, const DataValue& value) {
    // Comparing the alternatives allows no conversion: an int 3 offered to a float key has index 1
    // against 2 and throws before the store is touched.
    if (def.index() != value.index())
        throw InvalidCast("key " + k + " cannot hold a value of another type than its default");
    using eng::Prefs;
    // The types are known to agree by now, so visiting the value picks the same form that Read
    // expects. A type added to DataValue needs its branch in both places.
    std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool>)
                Prefs::SetInt(k, v ? 1 : 0);
            else if constexpr (std::is_same_v<V, int>)
                Prefs::SetInt(k, v);
            else if constexpr (std::is_same_v<V, float>)
                Prefs::SetFloat(k, v);
            else if constexpr (std::is_same_v<V, std::string>)
                Prefs::SetString(k, v);
            else
                Prefs::SetString(k, ExtensionTypeCast::Str(v));
        },
        value);
}

// These strings are the keys in the store. Changing one makes values saved under the old name
// unreachable, and the key then reads as its default.
const char* DataKey(Data key) {
    switch (key) {
        case Data::IsWin:
            return "IsWin";
        case Data::Score:
            return "Score";
        case Data::Followers:
            return "Followers";
        case Data::Best:
            return "Best";
        case Data::Level:
            return "Level";
        case Data::Diamond:
            return "Diamond";
        case Data::Coin:
            return "Coin";
        case Data::PlayerName:
            return "PlayerName";
        case Data::IsVibration:
            return "IsVibration";
        case Data::PlayerSkinIdx:
            return "PlayerSkinIdx";
        case Data::LevelIdx:
            return "LevelIdx";
        case Data::ShiftLerp:
            return "ShiftLerp";
        case Data::Crowd:
            return "Crowd";
        case Data::PlayerCol:
            return "PlayerCol";
    }
    return "";
}

// A value that matches no case gives an empty string, as DataKey does.
const char* GameStateName(GameState s) {
    switch (s) {
        case GameState::Starting:
            return "Starting";
        case GameState::Playing:
            return "Playing";
        case GameState::Pause:
            return "Pause";
        case GameState::LevelCompleted:
            return "LevelCompleted";
        case GameState::GameOver:
            return "GameOver";
        case GameState::Settings:
            return "Settings";
        case GameState::Shifting:
            return "Shifting";
    }
    return "";
}

}  // namespace game
