#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"

namespace eng {

/// A press-and-release on the button calls `onClick` (wired in the scene file, e.g.
/// `"onClick": [{"target": "/Canvas/Menu/Play:UIButton", "method": "Click"}]`) and then the listeners.
class Button : public Selectable {
public:
    std::vector<UiAction> onClick;
    std::vector<std::function<void()>> onClickListeners;
    void AddListener(std::function<void()> fn) { onClickListeners.push_back(std::move(fn)); }
    /// Runs the click as if pressed (tests, keyboard shortcuts).
    void Click();
    void OnPointerUp(bool overThis) override;
    static void Bind(TypeBuilder<Button>& t);
};

}  // namespace eng
