#include "engine/platform/web/WebPlatform.h"

#ifdef __EMSCRIPTEN__
#include <GLFW/glfw3.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/platform/glfw/GlfwBackend.h"

namespace eng {

namespace {

int g_touchId = -1;  // the finger that drives the pointer

// clang-format off
// GLFW's own touch listeners report presses at stale positions: the page's touch goes through ours.
EM_JS(void, sr_detach_glfw_touch, (), {
    var c = Module["canvas"];
    ["touchstart", "touchend", "touchcancel"].forEach(function(t) {
        c.removeEventListener(t, t == "touchstart" ? GLFW.onMouseButtonDown : GLFW.onMouseButtonUp, true);
    });
    c.removeEventListener("touchmove", GLFW.onMousemove, true);
});
EM_JS(double, sr_device_pixel_ratio, (), { return window.devicePixelRatio || 1; });
// Resizes the backing store and tells GLFW (glfwSetWindowSize would go fullscreen at the screen's size).
EM_JS(void, sr_set_canvas_size, (int w, int h), { Browser.setCanvasSize(w, h); });
// The page's safe-area insets (CSS env(safe-area-inset-*), a notch or a home bar) less the part of
// them outside the canvas, in CSS pixels: top, right, bottom, left. Measured again on every resize.
EM_JS(void, sr_canvas_insets, (double* out), {
    if (!Module.srInsets) {
        var probe = document.createElement("div");
        probe.style.cssText = "position:fixed;visibility:hidden;pointer-events:none;" +
            "padding:env(safe-area-inset-top) env(safe-area-inset-right) env(safe-area-inset-bottom) env(safe-area-inset-left)";
        document.body.appendChild(probe);
        var measure = function() {
            var s = getComputedStyle(probe), r = Module["canvas"].getBoundingClientRect();
            Module.srInsets = [Math.max(0, parseFloat(s.paddingTop) - r.top),
                               Math.max(0, parseFloat(s.paddingRight) - (window.innerWidth - r.right)),
                               Math.max(0, parseFloat(s.paddingBottom) - (window.innerHeight - r.bottom)),
                               Math.max(0, parseFloat(s.paddingLeft) - r.left)];
        };
        measure();
        window.addEventListener("resize", measure);
    }
    for (var i = 0; i < 4; ++i) HEAPF64[(out >> 3) + i] = Module.srInsets[i] || 0;
});
EM_JS(void, sr_watch_visibility, (), {
    document.addEventListener("visibilitychange", function() { Module._sr_set_hidden(document.hidden ? 1 : 0); });
});
// clang-format on

Vector2 TouchToScreen(const EmscriptenTouchPoint& t) {
    double cssW = 1, cssH = 1;
    emscripten_get_element_css_size("#canvas", &cssW, &cssH);
    float sx = float(Screen::width() / (cssW > 0 ? cssW : 1));
    float sy = float(Screen::height() / (cssH > 0 ? cssH : 1));
    return {float(t.targetX) * sx, float(Screen::height()) - float(t.targetY) * sy};
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void*) {
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged) continue;
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART && g_touchId < 0) {
            g_touchId = t.identifier;
            Input::InjectPointer(true, TouchToScreen(t));
        } else if (t.identifier == g_touchId) {
            if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
                Input::InjectPointerMove(TouchToScreen(t));
            } else if (type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL) {
                Input::InjectPointer(false, TouchToScreen(t));
                g_touchId = -1;
            }
        }
    }
    return EM_TRUE;  // no emulated mouse events after touches
}

}  // namespace

void WebPlatform::Install(GlfwBackend&) {
    sr_detach_glfw_touch();
    emscripten_set_touchstart_callback("#canvas", nullptr, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback("#canvas", nullptr, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback("#canvas", nullptr, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback("#canvas", nullptr, EM_TRUE, OnTouch);
    sr_watch_visibility();
}

void WebPlatform::FitCanvas(GlfwBackend& backend, double maxBackingPixels) {
    double cssW = 0, cssH = 0;
    emscripten_get_element_css_size("#canvas", &cssW, &cssH);
    const double device = sr_device_pixel_ratio();
    double ratio = device;
    if (cssW * cssH * ratio * ratio > maxBackingPixels)
        ratio = std::max({std::min(device, 1.0), std::sqrt(maxBackingPixels / (cssW * cssH)),
                          kMinTexelsPerDevicePixel * device});
    int w = int(cssW * ratio + 0.5), h = int(cssH * ratio + 0.5);
    if (w < 16 || h < 16) return;
    int fw = 0, fh = 0;
    glfwGetFramebufferSize(backend.window(), &fw, &fh);
    if (fw != w || fh != h) sr_set_canvas_size(w, h);
    // What a CSS pixel is in the backing store, and the notch's insets in those pixels.
    const double perCss = double(w) / cssW;
    Screen::SetPixelRatio(float(perCss));
    double insets[4] = {0, 0, 0, 0};
    sr_canvas_insets(insets);
    Screen::SetSafeAreaInsets(float(insets[0] * perCss), float(insets[1] * perCss), float(insets[2] * perCss),
                              float(insets[3] * perCss));
}

}  // namespace eng

extern "C" {

/// Called by the page when it is hidden (1) or shown again (0): a hidden page pauses the world.
EMSCRIPTEN_KEEPALIVE void sr_set_hidden(int hidden) {
    if (eng::World::Exists()) eng::World::Get().SetApplicationPaused(hidden != 0);
}
}

#endif
