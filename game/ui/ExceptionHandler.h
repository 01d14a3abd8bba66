#pragma once
#include <string>
#include <string_view>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/ui/Gui.h"
#include "game/main/MB.h"

namespace game {

/// The on-screen console: while enabled it listens to the engine's log and shows the newest error or
/// exception, with the stack where it was logged, in the top-left corner of the screen, fully visible
/// at first and fading over `time` seconds of game time (it holds still while the game is paused).
/// Warnings and information lines are not shown. Only the built game shows it: tests and tools stay
/// silent unless they clear `Silent`.
class ExceptionHandler : public MB {
public:
    /// Opacity over the normalised display time (default: ease-in-out from 1 at 0 to 0 at 1).
    eng::AnimationCurve curve = eng::AnimationCurve::EaseInOut(0, 1, 1, 0);
    eng::Color foregroundColor{1, 0, 0, 1};
    eng::Color backgroundColor{1, 1, 1, 1};
    /// Text size in screen pixels (on a screen `referenceWidth` pixels wide, when that is set).
    int fontSize = 30;
    /// When above 0, the text scales with the screen's width: fontSize pixels on a screen this wide.
    float referenceWidth = 0;
    /// Seconds of the fade.
    float time = 3;

    /// True: logged errors are not taken (tests, tools). The game's executable sets it to false.
    static inline bool Silent = true;

    /// The text shown: "Error: message" or "Exception: message", a line break and the stack.
    const std::string& error() const { return error_; }
    /// Current opacity factor (1 right after an error, 0 once it has faded).
    float opacity() const { return t_; }
    /// The label's style as of the last frame.
    const eng::GUIStyle& style() const { return style_; }

    /// Takes one log line: errors and exceptions replace the shown text and restart the fade.
    void OnLog(eng::LogLevel level, std::string_view text, std::string_view stackTrace);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnGUI() override;

    static void Bind(eng::TypeBuilder<ExceptionHandler>& t);

private:
    void Restyle();

    float dt_ = 0;
    float t_ = 0;
    std::string error_;
    eng::GUIStyle style_;
    // Captures this object: removed on disable and, since a world's teardown sends no callbacks,
    // also when the object is freed.
    eng::LogSubscription listener_;
};

}  // namespace game
