#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/FieldCodec.h"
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

template <>
struct FieldCodec<UiAction> {
    static constexpr const char* kind = "action";
    static void Read(UiAction& v, const nlohmann::json& j, FieldReader& r) {
        if (!j.is_object() || !j.contains("method") || !j["method"].is_string())
            throw FieldError("expected {\"target\": \"/Path[:Type]\", \"method\": \"Name\"}");
        v.method = j["method"].get<std::string>();
        FieldCodec<Ref<Component>>::Read(v.target, j.value("target", nlohmann::json()), r);
    }
    static nlohmann::json Write(const UiAction& v) {
        return {{"target", FieldCodec<Ref<Component>>::Write(v.target)}, {"method", v.method}};
    }
    static void Remap(UiAction& v, const RefRemap& m) { FieldCodec<Ref<Component>>::Remap(v.target, m); }
};

}  // namespace eng
