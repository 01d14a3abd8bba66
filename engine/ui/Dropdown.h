#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace eng {

/// A button showing the chosen option; a click opens the option list under it, a click on an option
/// chooses it, a click elsewhere closes the list.
class Dropdown : public Selectable {
public:
    std::vector<std::string> options;
    int value = 0;
    Ref<Text> captionText;
    /// Height of one option row (canvas units); 0 uses the dropdown's own height.
    float itemHeight = 0;
    Color listColor{1, 1, 1, 1};
    Color itemTextColor{0.1f, 0.1f, 0.1f, 1};
    Color selectedItemColor{0.8f, 0.88f, 1, 1};
    std::vector<UiAction> onValueChanged;
    std::vector<std::function<void(int)>> listeners;

    bool expanded() const { return expanded_; }
    void Show() { expanded_ = true; }
    void Hide() { expanded_ = false; }
    void SetValue(int v, bool notify = true);
    /// Rect of option i in this dropdown's local frame (the list hangs below the dropdown).
    Rect ItemRect(int i) const;
    /// Writes the chosen option into the caption.
    void Refresh() override;
    void OnPointerUp(bool overThis) override;

    // The open option list is the dropdown's popup.
    bool popupOpen() const override { return expanded_; }
    bool PopupContains(Vector2 local) const override;
    /// Chooses the option under the press.
    void OnPopupPress(Vector2 local) override;
    void ClosePopup() override { Hide(); }
    /// The option rows (the chosen one highlighted) with their texts.
    void PopulatePopup(DrawList2D& out) override;
    static void Bind(TypeBuilder<Dropdown>& t);

private:
    bool expanded_ = false;
};

}  // namespace eng
