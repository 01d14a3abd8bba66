#include "game/ui/ExceptionHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Registry.h"

namespace game {

void ExceptionHandler::Awake() {
    dt_ = time;  // nothing visible until an error comes
    style_.wordWrap = true;
    style_.alignment = eng::TextAnchor::UpperLeft;
    style_.richText = false;  // an error's text is shown as it is
    Restyle();
}

void ExceptionHandler::OnEnable() {
    if (listener_.active()) return;
    listener_.Subscribe([this](eng::LogLevel level, std::string_view text) {
        if (Silent || (level != eng::LogLevel::Error && level != eng::LogLevel::Exception)) return;
        OnLog(level, text, eng::Log::StackTrace(1));
    });
}

void ExceptionHandler::OnDisable() {
    listener_.Reset();
}

void ExceptionHandler::OnLog(eng::LogLevel level, std::string_view text, std::string_view stackTrace) {
    if (level != eng::LogLevel::Error && level != eng::LogLevel::Exception) return;
    error_ = std::string(level == eng::LogLevel::Error ? "Error" : "Exception") + ": " + std::string(text) +
             "\n" + std::string(stackTrace);
    dt_ = 0;
    Restyle();
}

void ExceptionHandler::Update() {
    dt_ = std::clamp(dt_ + DT(), 0.0f, time);
    Restyle();
}

void ExceptionHandler::Restyle() {
    // With no fade time the curve is read at its end, which by default is invisible.
    t_ = curve.Evaluate(time > 0 ? dt_ / time : 1);
    // A size of 30 at a reference width of 1080 becomes 15 on a screen 540 wide; 8 is the floor.
    style_.fontSize =
        referenceWidth > 0
            ? std::max(8, int(std::lround(float(fontSize) * float(eng::Screen::width()) / referenceWidth)))
            : fontSize;
    style_.textColor = foregroundColor;
    style_.textColor.a = t_ * foregroundColor.a;
    style_.backgroundColor = backgroundColor;
    style_.backgroundColor.a = t_ * backgroundColor.a;
}

void ExceptionHandler::OnGUI() {
    if (error_.empty() || t_ <= 0) return;
    const float w = float(std::max(eng::Screen::width(), 1));
    const float h = style_.CalcHeight(error_, w);
    eng::GUI::Label({0, 0, w, h}, error_, style_);
}

void ExceptionHandler::Bind(eng::TypeBuilder<ExceptionHandler>& t) {
    t.field("curve", &ExceptionHandler::curve)
        .field("foregroundColor", &ExceptionHandler::foregroundColor)
        .field("backgroundColor", &ExceptionHandler::backgroundColor)
        .field("fontSize", &ExceptionHandler::fontSize)
        .field("referenceWidth", &ExceptionHandler::referenceWidth)
        .field("time", &ExceptionHandler::time);
}

}  // namespace game
