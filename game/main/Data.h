#pragma once
#include <cstdint>
#include <string>
#include <variant>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

namespace game {

/// The persisted values. Each is stored in the preference store under its own name ("Level"), with
/// the type and default of its entry in GameController::Datas().
enum class Data : int32_t {
    IsWin = 0,
    Score = 1,
    Followers = 2,
    Best = 3,
    Level = 4,
    Diamond = 5,
    Coin = 6,
    PlayerName = 7,
    IsVibration = 8,
    PlayerSkinIdx = 9,
    LevelIdx = 10,
    ShiftLerp = 11,
    Crowd = 12,
    PlayerCol = 13,  ///< the player's colour on the boards (the scene's playerCol until one is stored)
};

/// A boxed value of one of the store's supported types; the alternative held by a key's default is
/// the key's type.
using DataValue = std::variant<bool, int, float, std::string, eng::Vector2, eng::Vector2Int, eng::Vector3,
                               eng::Vector3Int, eng::Vector4, eng::Color>;

/// The store key of an entry: its bare name ("Level"), or "" for a value outside the enumeration.
const char* DataKey(Data key);

}  // namespace game
