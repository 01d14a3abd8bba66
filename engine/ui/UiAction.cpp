/*
 * Turns a target and a method name wired in scene data into a call on a live component, and
 * converts such wirings to and from JSON. The name is looked up through the component's type info
 * at each call, so a wrong name shows up only when the action is invoked, as a logged error.
 */
#include "engine/ui/UiAction.h"

#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace eng {

namespace {
void ReportOnce(const std::string& message) {
    static std::set<std::string> seen;
    // insert() reports true only for a new message, so an action that fails on every click is
    // logged once per caller and problem.
    if (seen.insert(message).second) Log::Error(message);
}
}  // namespace

void UiAction::Invoke(const std::string& caller) const {
    Component* c = target.get();
    if (!c) {
        ReportOnce(caller + ": the target of \"" + method + "\" is missing");
        return;
    }
    auto call = [&](Component& comp) {
        if (!comp.typeInfo()) return false;
        const MethodInfo* mi = comp.typeInfo()->FindMethod(method);
        if (!mi) return false;
        mi->call(comp);
        return true;
    };
    // A reference to a whole object resolves to its transform: look through its components.
    if (dynamic_cast<Transform*>(c)) {
        // Stops at the first component that has the method; others with the same method are not
        // called.
        for (Component* other : c->gameObject().components())
            if (call(*other)) return;
    } else if (call(*c)) {
        return;
    }
    ReportOnce(caller + ": no method \"" + method + "\" on " + c->gameObject().Path());
}

void InvokeAll(const std::vector<UiAction>& actions, const std::string& caller) {
    for (const UiAction& a : actions) a.Invoke(caller);
}

void FieldCodec<UiAction>::Read(UiAction& v, const nlohmann::json& j, FieldReader& r) {
    if (!j.is_object() || !j.contains("method") || !j["method"].is_string())
        throw FieldError("expected {\"target\": \"/Path[:Type]\", \"method\": \"Name\"}");
    v.method = j["method"].get<std::string>();
    // A missing "target" is passed on as null JSON, whereas a missing or non-string "method"
    // throws above.
    FieldCodec<Ref<Component>>::Read(v.target, j.value("target", nlohmann::json()), r);
}

void FieldCodec<UiAction>::Write(const UiAction& v, nlohmann::json& out) {
    out = {{"target", codec::ToJson(v.target)}, {"method", v.method}};
}

void FieldCodec<UiAction>::Remap(UiAction& v, const RefRemap& m) {
    FieldCodec<Ref<Component>>::Remap(v.target, m);
}

}  // namespace eng
