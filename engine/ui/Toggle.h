#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"

namespace eng {

/// An on/off switch; `graphic` (the check mark) shows while on.
class Toggle : public Selectable {
public:
    bool isOn = false;
    Ref<Graphic> graphic;
    std::vector<UiAction> onValueChanged;
    std::vector<std::function<void(bool)>> listeners;
    /// Sets the state; a change calls the wired actions and listeners unless silently.
    void SetIsOn(bool on, bool notify = true);
    void OnPointerUp(bool overThis) override;
    /// Shows or hides the check mark (the UI system calls this each frame).
    void Refresh() override;
    static void Bind(TypeBuilder<Toggle>& t);
};

}  // namespace eng
