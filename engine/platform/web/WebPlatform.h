#pragma once

namespace eng {

class GlfwBackend;

/// The browser's platform code beside a GlfwBackend on Emscripten's GLFW port, as engine/platform/glfw
/// holds the desktop's window; the page's preference store is WebPrefsStorage (same folder).
///
/// Platform: Emscripten, WebGL 2, a page whose canvas is "#canvas".
/// What it does: the page's touches drive the primary pointer (the first finger down, until it lifts;
/// GLFW's own touch listeners report presses at stale positions and are removed), a hidden page pauses
/// the world (`World::SetApplicationPaused`, through `sr_set_hidden`, which the page's build exports),
/// and the canvas's backing store follows its CSS size (FitCanvas), which also hands the screen its
/// pixels per CSS pixel (`Screen::pixelRatio`) and the page's safe-area insets (CSS
/// `env(safe-area-inset-*)`, the part of them over the canvas) as `Screen::SetSafeAreaInsets`.
/// Limitations: one finger; no mouse wheel or keyboard beyond what GLFW's port gives.
///
///     eng::GlfwBackend backend(540, 960, "My Game");
///     eng::WebPlatform::Install(backend);
///     // each frame, before backend.Frame():
///     eng::WebPlatform::FitCanvas(backend);
class WebPlatform {
public:
    /// The most texels the canvas's backing store gets by default: 540 x 960, a phone of pixel ratio
    /// 1.5. A sharper phone's browser scales the canvas up; its texts stay crisp to the eye, and
    /// software GL (and a phone's GPU) fills 44 % fewer texels than at ratio 2.
    static constexpr double kDefaultMaxBackingPixels = 540.0 * 960.0;
    /// The fewest texels of the backing store per device pixel (in each direction), whatever the
    /// budget: the 540 x 960 store of a ratio-2 phone. Below it (a ratio-3 phone would get half a
    /// texel per pixel) texts and the HUD turn soft; the 3D scene keeps its own cap
    /// (`GlRenderer::maxScenePixels`) and is scaled up to the store.
    static constexpr double kMinTexelsPerDevicePixel = 0.75;

    /// Takes the page's touch and visibility events for the backend's world. Call once, after the
    /// backend's window exists.
    static void Install(GlfwBackend& backend);
    /// Sizes the canvas's backing store to its CSS size times the device pixel ratio, within
    /// `maxBackingPixels` texels, but never below one texel per CSS pixel (a large window at ratio 1
    /// stays sharp) nor below kMinTexelsPerDevicePixel of the device's (a ratio-3 phone's HUD stays
    /// sharp). Cheap when nothing changed: call it before every frame.
    static void FitCanvas(GlfwBackend& backend, double maxBackingPixels = kDefaultMaxBackingPixels);
};

}  // namespace eng
