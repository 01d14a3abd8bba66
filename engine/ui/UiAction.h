#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldCodecFwd.h"
#include "engine/core/Ref.h"

namespace eng {

/// A call wired in a scene file: a method without arguments, by name, on a component. The target may
/// name the component ("/Canvas/Play:UIButton") or just the object, in which case the first component
/// of the object that has such a method is called. Written as {"target": "/Path", "method": "Click"}.
struct UiAction {
    Ref<Component> target;
    std::string method;

    /// Calls it; a missing target or method is reported once (with the caller's path) and skipped.
    void Invoke(const std::string& caller) const;
};

/// Calls every wired action in order.
void InvokeAll(const std::vector<UiAction>& actions, const std::string& caller);

class RefRemap;

/// Actions in scene files: {"target": "/Path[:Type]", "method": "Name"}; the target is remapped
/// with the rest of a copied object's references.
template <>
struct FieldCodec<UiAction> {
    static constexpr const char* kind = "action";
    static void Read(UiAction& v, const nlohmann::json& j, FieldReader& r);
    static void Write(const UiAction& v, nlohmann::json& out);
    static void Remap(UiAction& v, const RefRemap& m);
};

}  // namespace eng
