#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/Backend.h"

struct GLFWwindow;

namespace eng {

class GlRenderer;
class UiSystem;

/// The desktop backend: a resizable GLFW window with an OpenGL ES 3.0 context and vsync, the mouse
/// as the primary pointer and the keyboard for text fields. It owns the window, the input and the
/// frame's pacing; the UI system and the GL renderer are separate objects: after each World::Frame
/// it hands the UI's draw lists to the renderer, then shows the frame.
///
///     eng::GlfwBackend backend(540, 960, "My Game");
///     if (!backend.ok()) return 1;            // the reason is in the log
///     backend.Run();                          // or: while (backend.Frame()) { ... }
///     eng::SaveScreenshotPNG("shot.png");     // after any Frame() call
class GlfwBackend : public Backend {
public:
    /// Opens the window (hidden when `visible` is false: tests, screenshots) and makes the UI system
    /// and the renderer for the current world.
    GlfwBackend(int width, int height, const std::string& title, bool visible = true);
    ~GlfwBackend() override;
    GlfwBackend(const GlfwBackend&) = delete;
    GlfwBackend& operator=(const GlfwBackend&) = delete;

    /// False when no window or GL context could be made.
    bool ok() const { return window_ != nullptr; }
    /// Events, one World::Frame with the real elapsed time (or the fixed step when set), the UI's
    /// lists drawn by the renderer, present.
    bool Frame() override;
    int frameCount() const override { return frames_; }
    /// Calls Frame() until it returns false; `afterFrame` runs after each (frame number from 1).
    void Run(const std::function<void(int)>& afterFrame = {});
    /// Advances every frame by this many seconds instead of the measured time (0: measured).
    void SetFixedFrameTime(float seconds) { fixedFrameTime_ = seconds; }
    GlRenderer& renderer() { return *renderer_; }
    UiSystem& ui() { return *ui_; }
    GLFWwindow* window() const { return window_; }

private:
    GLFWwindow* window_ = nullptr;
    std::unique_ptr<UiSystem> ui_;
    std::unique_ptr<GlRenderer> renderer_;
    double lastTime_ = 0;
    double lastAudio_ = 0;
    float fixedFrameTime_ = 0;
    int frames_ = 0;
    bool shutDown_ = false;
};

}  // namespace eng
