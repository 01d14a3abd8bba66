#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace eng {

/// Debug lines in world space, drawn over the scene by development builds. A duration of 0 shows a
/// line for one frame; longer ones stay for that many seconds of game time.
struct Debug {
    struct Line {
        Vector3 a, b;
        Color color;
        double until;  // game time after which it goes
        bool oneFrame;
    };
    static void DrawLine(Vector3 a, Vector3 b, Color color = Color::white(), float duration = 0);
    static void DrawRay(Vector3 origin, Vector3 direction, Color color = Color::white(), float duration = 0);
    /// Lines to draw this frame.
    static const std::vector<Line>& lines();
    /// Drops lines whose time is over (the renderer calls this after drawing a frame).
    static void EndFrame();
    static void Clear();
    /// While false, lines are neither kept nor drawn. Off in release builds (NDEBUG: the desktop game
    /// and the web page) until the game turns it on (--debug-lines), on in development builds.
    static bool enabled;
};

}  // namespace eng
