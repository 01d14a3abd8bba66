#pragma once
#include "engine/core/FieldCodecFwd.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/main/Data.h"

namespace game {

/// One row of the developer settings panel: the persisted value it edits and the control that edits
/// it. The control's object name says what kind of control it is ("Toggle", "Slider", "InputField",
/// "Dropdown", "ColorPicker" or "Vector"). Written in scene files as
/// `{"key": "Level", "go": "/Settings/Panel/Rows/Level/InputField"}`.
struct SavedKeyData {
    Data key = Data::Level;
    eng::Ref<eng::SceneObject> go;
};

}  // namespace game

namespace eng {

class RefRemap;

/// Rows in scene files: {"key": "<Data name>", "go": "/Path/To/Control"}; the control is remapped with
/// the rest of a copied panel's references.
template <>
struct FieldCodec<game::SavedKeyData> {
    static constexpr const char* kind = "row";
    static void Read(game::SavedKeyData& v, const nlohmann::json& j, FieldReader& r);
    static void Write(const game::SavedKeyData& v, nlohmann::json& out);
    static void Remap(game::SavedKeyData& v, const RefRemap& m);
};

}  // namespace eng
