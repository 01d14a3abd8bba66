/*
 * Reads a placement from a JSON object key by key and writes it back with all three keys present.
 * Bad input is reported by throwing FieldError.
 */
#include "game/toolkit/TfCodec.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"

namespace eng {

void FieldCodec<Tf>::Read(Tf& v, const nlohmann::json& j, FieldReader& r) {
    if (!j.is_object())
        throw FieldError("expected an object {\"t\", \"r\", \"s\"}, got " + std::string(j.type_name()));
    // Keys that are absent leave v's current values untouched.
    for (const auto& [key, value] : j.items()) {
        if (key == "t") {
            FieldCodec<Vector3>::Read(v.t, value, r);
        } else if (key == "r") {
            FieldCodec<Vector3>::Read(v.r, value, r);
        } else if (key == "s") {
            // A bare number is a uniform scale: 2 becomes (2, 2, 2).
            if (value.is_number()) {
                const float s = value.get<float>();
                v.s = {s, s, s};
            } else {
                FieldCodec<Vector3>::Read(v.s, value, r);
            }
        } else {
            // Fields read before this throw stay changed in v.
            throw FieldError("unknown key \"" + key + "\" (a placement has t, r and s)");
        }
    }
}

void FieldCodec<Tf>::Write(const Tf& v, nlohmann::json& out) {
    out = {{"t", codec::ToJson(v.t)}, {"r", codec::ToJson(v.r)}, {"s", codec::ToJson(v.s)}};
}

}  // namespace eng
