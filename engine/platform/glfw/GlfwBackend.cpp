#include "engine/platform/glfw/GlfwBackend.h"

#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/glfw/GlfwApi.h"
#include "engine/render/Debug.h"
#include "engine/render/RichText.h"
#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/UiSystem.h"

namespace eng {

namespace {

// Window pixels (origin top-left) to framebuffer pixels from the bottom-left.
Vector2 ToScreen(GLFWwindow* w, double x, double y) {
    int ww = 1, wh = 1, fw = 1, fh = 1;
    glfwGetWindowSize(w, &ww, &wh);
    glfwGetFramebufferSize(w, &fw, &fh);
    // A 540x960 window with a 1080x1920 framebuffer scales by 2, so the cursor at (100, 200)
    // becomes (200, 1520). A zero window size falls back to scale 1 instead of dividing by zero.
    float sx = ww > 0 ? float(fw) / float(ww) : 1, sy = wh > 0 ? float(fh) / float(wh) : 1;
    return {float(x) * sx, float(fh) - float(y) * sy};
}

void OnMouseButton(GLFWwindow* w, int button, int action, int) {
    if (button != GLFW_MOUSE_BUTTON_LEFT) return;
    double x = 0, y = 0;
    glfwGetCursorPos(w, &x, &y);
    Input::InjectPointer(action == GLFW_PRESS, ToScreen(w, x, y));
}

void OnCursor(GLFWwindow* w, double x, double y) {
    Input::InjectPointerMove(ToScreen(w, x, y));
}

void OnChar(GLFWwindow*, unsigned int cp) {
    std::string s;
    AppendUtf8(s, cp);
    Input::InjectText(s);
}

// F11 or Alt+Enter: the window fills its monitor, and back (the browser keeps its own F11).
void ToggleFullscreen(GLFWwindow* window) {
#ifndef __EMSCRIPTEN__
    static int x = 0, y = 0, w = 540, h = 960;
    if (glfwGetWindowMonitor(window)) {
        glfwSetWindowMonitor(window, nullptr, x, y, w, h, GLFW_DONT_CARE);
        return;
    }
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
    if (!mode) return;
    glfwGetWindowPos(window, &x, &y);
    glfwGetWindowSize(window, &w, &h);
    glfwSetWindowMonitor(window, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
#else
    (void)window;
#endif
}

void OnKey(GLFWwindow* window, int key, int, int action, int mods) {
    if (action != GLFW_PRESS && action != GLFW_REPEAT) return;
    if (action == GLFW_PRESS &&
        (key == GLFW_KEY_F11 ||
         ((key == GLFW_KEY_ENTER || key == GLFW_KEY_KP_ENTER) && (mods & GLFW_MOD_ALT)))) {
        ToggleFullscreen(window);
        return;
    }
    switch (key) {
        case GLFW_KEY_BACKSPACE:
            Input::InjectKey(Key::Backspace);
            break;
        case GLFW_KEY_DELETE:
            Input::InjectKey(Key::Delete);
            break;
        case GLFW_KEY_ENTER:
        case GLFW_KEY_KP_ENTER:
            Input::InjectKey(Key::Enter);
            break;
        case GLFW_KEY_ESCAPE:
            Input::InjectKey(Key::Escape);
            break;
        case GLFW_KEY_LEFT:
            Input::InjectKey(Key::Left);
            break;
        case GLFW_KEY_RIGHT:
            Input::InjectKey(Key::Right);
            break;
        case GLFW_KEY_HOME:
            Input::InjectKey(Key::Home);
            break;
        case GLFW_KEY_END:
            Input::InjectKey(Key::End);
            break;
        case GLFW_KEY_TAB:
            Input::InjectKey(Key::Tab);
            break;
        case GLFW_KEY_P:
            if (action == GLFW_PRESS) Input::InjectKey(Key::P);
            break;
        default:
            break;
    }
}

void OnError(int code, const char* message) {
    Log::Warning("GLFW error " + std::to_string(code) + ": " + message);
}

GLFWwindow* OpenWindow(int width, int height, const std::string& title, bool visible, bool egl) {
    // GLFW keeps hints from one window to the next, so each attempt starts from the defaults.
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
    glfwWindowHint(GLFW_VISIBLE, visible ? GLFW_TRUE : GLFW_FALSE);
    glfwWindowHint(GLFW_DEPTH_BITS, 24);
    if (egl) glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_EGL_CONTEXT_API);
    return glfwCreateWindow(width, height, title.c_str(), nullptr, nullptr);
}

}  // namespace

GlfwBackend::GlfwBackend(int width, int height, const std::string& title, bool visible) {
    std::string missing;
    if (!LoadGlfwApi(missing)) {
        Log::Error("No window: " + missing + " (Debian's libglfw3)");
        return;
    }
    glfwSetErrorCallback(OnError);
    if (!glfwInit()) {
        Log::Error("No window: GLFW could not start (is there a display? try xvfb-run)");
        return;
    }
    window_ = OpenWindow(width, height, title, visible, false);
    if (!window_) window_ = OpenWindow(width, height, title, visible, true);
    if (!window_) {
        Log::Error("No window: no OpenGL ES 3.0 context could be created");
        glfwTerminate();
        return;
    }
    if (!LoadGlApi(missing)) {
        Log::Error("No window: " + missing + " (Debian's libgles2)");
        glfwDestroyWindow(window_);
        window_ = nullptr;
        glfwTerminate();
        return;
    }
    glfwMakeContextCurrent(window_);
    glfwSwapInterval(1);
    glfwSetMouseButtonCallback(window_, OnMouseButton);
    glfwSetCursorPosCallback(window_, OnCursor);
    glfwSetCharCallback(window_, OnChar);
    glfwSetKeyCallback(window_, OnKey);
    int fw = width, fh = height;
    glfwGetFramebufferSize(window_, &fw, &fh);
    Screen::SetSize(fw, fh);
    ui_ = std::make_unique<UiSystem>();
    renderer_ = std::make_unique<GlRenderer>();
    Audio::UseDefaultDevice();
    lastTime_ = glfwGetTime();
    lastAudio_ = lastTime_;
}

GlfwBackend::~GlfwBackend() {
    if (window_) Audio::UseDevice(nullptr);  // closes the sound card with the window
    // The renderer goes while the window and its GL context still exist.
    renderer_.reset();
    ui_.reset();
    if (window_) {
        glfwDestroyWindow(window_);
        glfwTerminate();
    }
}

bool GlfwBackend::Frame() {
    if (!window_) return false;
    World& w = World::Get();
    if (glfwWindowShouldClose(window_) || w.quitRequested()) {
        // Further calls after the end keep returning false without shutting the world down twice.
        if (!shutDown_) w.Shutdown();
        shutDown_ = true;
        return false;
    }
    glfwPollEvents();
    int fw = 0, fh = 0;
    glfwGetFramebufferSize(window_, &fw, &fh);
    // A minimised window can report a 0x0 framebuffer; the last real size is kept then.
    if (fw > 0 && fh > 0 && (fw != Screen::width() || fh != Screen::height())) Screen::SetSize(fw, fh);
    double now = glfwGetTime();
    float dt = fixedFrameTime_ > 0 ? fixedFrameTime_ : float(now - lastTime_);
    // Updated with fixed steps too, so returning to measured time does not produce one huge step.
    lastTime_ = now;
    w.Frame(dt);
    // The measured time even when frames are fixed: the sound card plays in real time.
    Audio::Update(float(now - lastAudio_), glfwGetWindowAttrib(window_, GLFW_ICONIFIED) != 0);
    lastAudio_ = now;
    // Drawing comes before Debug::EndFrame(), which discards the one-frame debug lines.
    renderer_->Draw(ui_->drawData());
    Debug::EndFrame();
    ++frames_;
    glfwSwapBuffers(window_);
    // A quit requested during this frame is noticed by the next call.
    return true;
}

void GlfwBackend::Run(const std::function<void(int)>& afterFrame) {
    while (Frame())
        if (afterFrame) afterFrame(frames_);
}

}  // namespace eng
