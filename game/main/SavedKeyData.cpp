/*
 * Converts a settings row between its JSON object and its key and control reference, leaving each
 * member to the codec of its own type.
 */
#include "game/main/SavedKeyData.h"

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"

namespace eng {

void FieldCodec<game::SavedKeyData>::Read(game::SavedKeyData& v, const nlohmann::json& j, FieldReader& r) {
    if (!j.is_object() || !j.contains("key"))
        throw FieldError("expected {\"key\": \"Level\", \"go\": \"/Path/To/Control\"}");
    FieldCodec<game::Data>::Read(v.key, j["key"], r);
    // A row without "go" passes a JSON null on to the reference codec; only "key" is mandatory.
    FieldCodec<Ref<SceneObject>>::Read(v.go, j.value("go", nlohmann::json()), r);
}

void FieldCodec<game::SavedKeyData>::Write(const game::SavedKeyData& v, nlohmann::json& out) {
    out = {{"key", codec::ToJson(v.key)}, {"go", codec::ToJson(v.go)}};
}

void FieldCodec<game::SavedKeyData>::Remap(game::SavedKeyData& v, const RefRemap& m) {
    // The key is a plain value, so only the reference needs remapping.
    FieldCodec<Ref<SceneObject>>::Remap(v.go, m);
}

}  // namespace eng
