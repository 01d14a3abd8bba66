#include "game/ui/UIButton.h"

#include "engine/core/Registry.h"
#include "game/main/A.h"
#include "game/ui/CanvasController.h"
#include "game/ui/GameSettings.h"

namespace game {

void UIButton::Click() {
    switch (type) {
        case UIButtonType::Pause:
            A::CC().Pause(0);
            break;
        case UIButtonType::Replay:
            A::Replay(0);
            break;
        case UIButtonType::Resume:
            A::CC().Resume(0);
            break;
        case UIButtonType::Play:
            A::CC().Play();
            break;
        case UIButtonType::Settings:
            A::GS().Settings();
            break;
        case UIButtonType::Save:
            A::GS().Save();
            break;
        case UIButtonType::Done:
            A::GS().Done();
            break;
        case UIButtonType::Clear:
            A::GS().ClearAsked();
            break;
    }
}

void UIButton::Bind(eng::TypeBuilder<UIButton>& t) {
    // "type" names the component in scene files, so the field is written "buttonType" there.
    t.field("buttonType", &UIButton::type).method("Click", &UIButton::Click);
}

}  // namespace game
