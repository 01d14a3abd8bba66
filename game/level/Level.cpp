/*
 * Reads and writes level records that hold no data: reading only checks that the JSON is an
 * object, writing emits an empty one.
 */
#include "game/level/Level.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"

namespace eng {

void FieldCodec<game::Level>::Read(game::Level&, const nlohmann::json& j, FieldReader&) {
    if (!j.is_object()) throw FieldError("expected an object, got " + std::string(j.type_name()));
}

void FieldCodec<game::Level>::Write(const game::Level&, nlohmann::json& out) {
    out = nlohmann::json::object();
}

}  // namespace eng
