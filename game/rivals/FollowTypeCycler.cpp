/*
 * Counts real time in Update, steps the style through Next when the period is reached, and draws
 * the style's name in OnGUI. The style itself lives in the game controller, where the characters
 * read it as they clear and build their tags.
 */
#include "game/rivals/FollowTypeCycler.h"

#include "engine/core/Input.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/ui/Gui.h"
#include "game/main/A.h"
#include "game/main/GameController.h"
#include "game/rivals/Character.h"

namespace game {

namespace {

const char* StyleName(FollowType t) {
    switch (t) {
        case FollowType::None:
            return "None";
        case FollowType::Hud:
            return "Hud";
        case FollowType::HudPointer:
            return "HudPointer";
        case FollowType::HudPointerOff:
            return "HudPointerOff";
        case FollowType::Follow:
            return "Follow";
        case FollowType::FollowPointer:
            return "FollowPointer";
        case FollowType::FollowPointerOff:
            return "FollowPointerOff";
    }
    // Reached only by a value that matches none of the cases above.
    return "?";
}

}  // namespace

void FollowTypeCycler::Update() {
    if (period <= 0) return;
    // Unscaled time, so the cycling goes on while the time scale is 0.
    elapsed_ += eng::Time::unscaledDeltaTime();
    if (elapsed_ < period) return;
    // Any overshoot is dropped, so a long frame makes one step and not several.
    elapsed_ = 0;
    Next();
}

void FollowTypeCycler::Next() {
    GameController& gc = A::GC();
    for (const eng::Ref<Character>& c : A::Characters())
        if (c) c->RemoveName();
    // Must stand between the two loops, as RemoveName needs the old style and CreateName the new
    // one. The remainder wraps the last value: (6 + 1) % 7 is 0. A further style needs a larger
    // divisor here and a case in StyleName.
    gc.followType = FollowType((int(gc.followType) + 1) % 7);
    // The record is passed by value, so it stays alive while CreateName replaces the character's
    // own pointer to it.
    for (const eng::Ref<Character>& c : A::Characters())
        if (c) c->CreateName(c->data);
}

void FollowTypeCycler::OnGUI() {
    if (!IsStarting() && !IsPlaying()) return;  // the result screens stay clear
    // Top left under the pause button, clear of the counter and the HUD board on the right.
    const float w = float(eng::Screen::width()), h = float(eng::Screen::height());
    eng::GUIStyle style;
    // At a width of 1000 the font size is 40 and the box 128 high, room for the label's two lines.
    style.fontSize = int(0.04f * w);
    style.alignment = eng::TextAnchor::MiddleCenter;
    style.backgroundColor = {0.1f, 0.04f, 0.2f, 0.75f};
    const std::string label = std::string("Name tags\n") + StyleName(A::FollowType());
    eng::GUI::Label({0.02f * w, 0.155f * h, 0.52f * w, 3.2f * float(style.fontSize)}, label, style);
}

void FollowTypeCycler::Bind(eng::TypeBuilder<FollowTypeCycler>& t) {
    t.field("period", &FollowTypeCycler::period).method("Next", &FollowTypeCycler::Next);
}

}  // namespace game
