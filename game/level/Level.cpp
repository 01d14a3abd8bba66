#include "game/level/Level.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"

namespace game {

std::pair<float, float> Level::NarrowSpan(size_t i) const {
    // A strip goes in after narrowAfter[i] tiles and the strips before it; it covers the 10 units
    // that follow.
    float start = -30 + 30.0f * float(narrowAfter[i]) + 10.0f * float(i);
    return {start, start + 10};
}

}  // namespace game

namespace eng {

void FieldCodec<game::Level>::Read(game::Level&, const nlohmann::json& j, FieldReader&) {
    if (!j.is_object()) throw FieldError("expected an object, got " + std::string(j.type_name()));
}

void FieldCodec<game::Level>::Write(const game::Level&, nlohmann::json& out) {
    out = nlohmann::json::object();
}

}  // namespace eng
