#pragma once
// The scene-file form of a Tf placement record: {"t": [x, y, z], "r": [x, y, z], "s": [x, y, z] or a
// number}, each key optional (the record's defaults stand for what is left out).
#include "engine/core/FieldCodecFwd.h"
#include "game/toolkit/Tf.h"

namespace eng {

template <>
struct FieldCodec<Tf> {
    static constexpr const char* kind = "placement";
    static void Read(Tf& v, const nlohmann::json& j, FieldReader& r);
    static void Write(const Tf& v, nlohmann::json& out);
};

}  // namespace eng
