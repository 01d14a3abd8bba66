/*
 * Moves typed values between the game and the preference store, using the table of defaults in
 * GameController::Datas() as the authority on each key's type. Reading and writing both look up
 * the default first, then pick the stored form from the type it holds. The two directions must use
 * matching forms, or a value would not come back as it was written. The names of keys and of game
 * states are also produced here.
 */
#include "game/main/ExtensionData.h"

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

// The default goes to the store in its stored form, so a missing and a present key take one path.
DataValue ExtensionData::Read(const std::string& k, const DataValue& def) {
    using eng::Prefs;
    using T = ExtensionTypeCast;
    // The alternative held by the default selects the branch. The explicit DataValue return type
    // is required, since std::visit needs one result type from all branches.
    return std::visit(
        [&](const auto& d) -> DataValue {
            using V = std::decay_t<decltype(d)>;
            // Only a stored 1 reads as true; a stored 2, for example, gives false.
            if constexpr (std::is_same_v<V, bool>)
                return Prefs::GetInt(k, d ? 1 : 0) == 1;
            else if constexpr (std::is_same_v<V, int>)
                return Prefs::GetInt(k, d);
            else if constexpr (std::is_same_v<V, float>)
                return Prefs::GetFloat(k, d);
            else if constexpr (std::is_same_v<V, std::string>)
                return Prefs::GetString(k, d);
            else if constexpr (std::is_same_v<V, eng::Vector2>)
                return T::V2(Prefs::GetString(k, T::Str(d)));
            else if constexpr (std::is_same_v<V, eng::Vector2Int>)
                return T::V2I(Prefs::GetString(k, T::Str(d)));
            else if constexpr (std::is_same_v<V, eng::Vector3>)
                return T::V3(Prefs::GetString(k, T::Str(d)));
            else if constexpr (std::is_same_v<V, eng::Vector3Int>)
                return T::V3I(Prefs::GetString(k, T::Str(d)));
            else if constexpr (std::is_same_v<V, eng::Vector4>)
                return T::V4(Prefs::GetString(k, T::Str(d)));
            else
                return T::Col(Prefs::GetString(k, T::Str(d)));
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
