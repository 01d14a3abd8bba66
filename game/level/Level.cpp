#include "game/level/Level.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"

namespace eng {

void FieldCodec<game::Level>::Read(game::Level&, const nlohmann::json& j, FieldReader&) {
    if (!j.is_object()) throw FieldError("expected an object, got " + std::string(j.type_name()));
}

nlohmann::json FieldCodec<game::Level>::Write(const game::Level&) {
    return nlohmann::json::object();
}

}  // namespace eng
