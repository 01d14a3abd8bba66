#pragma once
#include "engine/core/FieldCodecFwd.h"

namespace game {

/// One level record of the level spawner's `levels` list. It carries nothing: only the number of
/// records matters (LevelSpawner::GetLevelIdx).
struct Level {};

}  // namespace game

namespace eng {

/// A level record is written as an empty object.
template <>
struct FieldCodec<game::Level> {
    static constexpr const char* kind = "level";
    static void Read(game::Level& v, const nlohmann::json& j, FieldReader&);
    static void Write(const game::Level& v, nlohmann::json& out);
};

}  // namespace eng
