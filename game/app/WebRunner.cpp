#include "game/app/WebRunner.h"

#ifdef __EMSCRIPTEN__
#include <GLFW/glfw3.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/core/Events.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/SceneFile.h"
#include "engine/core/WebPrefsStorage.h"
#include "engine/core/World.h"
#include "engine/platform/glfw/GlfwBackend.h"
#include "game/app/GameSetup.h"
#include "game/platform/RunOptions.h"

namespace app {

namespace {

// What the page can ask of the running game (see sr_query): the latest figures from the event stream.
struct PageStatus {
    nlohmann::json state = nullptr, screen = nullptr, followers = nullptr, gate = nullptr, activity = nullptr;
    uint64_t frame = 0;
    int events = 0;
    bool drawn = false;
    std::string buffer;
};

struct WebSession {
    eng::World world;
    std::vector<std::unique_ptr<eng::EngineSystem>> systems;
    std::unique_ptr<eng::GlfwBackend> backend;
    PageStatus status;
    int touchId = -1;  // the finger that drives the pointer
};

WebSession* g_session = nullptr;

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
EM_JS(void, sr_watch_visibility, (), {
    document.addEventListener("visibilitychange", function() { Module._sr_set_hidden(document.hidden ? 1 : 0); });
});
// clang-format on

// The most texels the canvas's backing store gets: 540 x 960, a phone of pixel ratio 1.5. A sharper
// phone's browser scales the canvas up; its texts stay crisp to the eye, and software GL (and a
// phone's GPU) fills 44 % fewer texels than at ratio 2, with no scaled copy of the scene.
constexpr double kMaxBackingPixels = 540.0 * 960.0;

// The canvas's backing store follows its CSS size times the device pixel ratio, within
// kMaxBackingPixels, but never below one texel per CSS pixel (a large window at ratio 1 stays sharp).
void FitCanvas(WebSession& s) {
    double cssW = 0, cssH = 0;
    emscripten_get_element_css_size("#canvas", &cssW, &cssH);
    double ratio = sr_device_pixel_ratio();
    if (cssW * cssH * ratio * ratio > kMaxBackingPixels)
        ratio = std::max(std::min(ratio, 1.0), std::sqrt(kMaxBackingPixels / (cssW * cssH)));
    int w = int(cssW * ratio + 0.5), h = int(cssH * ratio + 0.5);
    if (w < 16 || h < 16) return;
    int fw = 0, fh = 0;
    glfwGetFramebufferSize(s.backend->window(), &fw, &fh);
    if (fw != w || fh != h) sr_set_canvas_size(w, h);
}

eng::Vector2 TouchToScreen(const EmscriptenTouchPoint& t) {
    double cssW = 1, cssH = 1;
    emscripten_get_element_css_size("#canvas", &cssW, &cssH);
    float sx = float(eng::Screen::width() / (cssW > 0 ? cssW : 1));
    float sy = float(eng::Screen::height() / (cssH > 0 ? cssH : 1));
    return {float(t.targetX) * sx, float(eng::Screen::height()) - float(t.targetY) * sy};
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void*) {
    WebSession& s = *g_session;
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged) continue;
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART && s.touchId < 0) {
            s.touchId = t.identifier;
            eng::Input::InjectPointer(true, TouchToScreen(t));
        } else if (t.identifier == s.touchId) {
            if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
                eng::Input::InjectPointerMove(TouchToScreen(t));
            } else if (type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL) {
                eng::Input::InjectPointer(false, TouchToScreen(t));
                s.touchId = -1;
            }
        }
    }
    return EM_TRUE;  // no emulated mouse events after touches
}

void RecordEvent(PageStatus& st, const std::string& line) {
    ++st.events;
    nlohmann::json e = nlohmann::json::parse(line, nullptr, false);
    if (!e.is_object()) return;
    std::string type = e.value("type", "");
    if (type == "state")
        st.state = e;
    else if (type == "screen")
        st.screen = e;
    else if (type == "followers")
        st.followers = e;
    else if (type == "gate")
        st.gate = e;
    else if (type == "activity")
        st.activity = e;
    if (type == "state" || type == "gate" || type == "screen") std::printf("[event] %s\n", line.c_str());
}

void FrameLoop(void*) {
    WebSession& s = *g_session;
    FitCanvas(s);
    s.backend->Frame();
    s.status.frame = s.world.clock().frameCount;
    s.status.drawn = true;
}

// The nearest gate pair ahead of the runner ("GreenDoor": good gate on the right, "RedDoor": on the
// left), so that a test can steer like a player who reads the gates.
nlohmann::json GateAhead() {
    eng::World& w = eng::World::Get();
    eng::SceneObject* runner = w.FindWithTag("Player");
    if (!runner) return nullptr;
    float z = runner->transform().position().z;
    nlohmann::json best = nullptr;
    float bestDz = 1e9f;
    for (eng::SceneObject* o : w.AllObjects()) {
        if (o->name() != "GreenDoor" && o->name() != "RedDoor") continue;
        float dz = o->transform().position().z - z;
        if (dz > 0 && dz < bestDz) {
            bestDz = dz;
            best = {{"name", o->name()}, {"dz", dz}};
        }
    }
    return best;
}

}  // namespace

int RunWeb(const CommandLine& options) {
    if (options.level > 0)
        eng::Prefs::UseStorage(
            std::make_unique<eng::ReadOnlyPrefsStorage>(std::make_unique<eng::WebPrefsStorage>()));
    else
        eng::Prefs::UseStorage(std::make_unique<eng::WebPrefsStorage>());
    eng::Random::InitState(
        options.seed ? *options.seed : uint64_t(std::chrono::system_clock::now().time_since_epoch().count()));
    game::RunOptions::autoplay = options.autoplay;
    game::RunOptions::level = options.level;
    game::RunOptions::headless = false;
    GameSetup::RegisterTypes();

    g_session = new WebSession();  // lives as long as the page
    WebSession& s = *g_session;
    eng::Events::SetSink([](const std::string& line) { RecordEvent(g_session->status, line); });
    for (auto& sys : GameSetup::CreateSystems()) {
        s.world.AddSystem(sys.get());
        s.systems.push_back(std::move(sys));
    }
    s.backend = std::make_unique<eng::GlfwBackend>(options.width, options.height, "Spotlight Run");
    if (!s.backend->ok()) {
        std::printf("No WebGL 2 context could be created.\n");
        return 1;
    }
    sr_detach_glfw_touch();
    emscripten_set_touchstart_callback("#canvas", nullptr, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback("#canvas", nullptr, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback("#canvas", nullptr, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback("#canvas", nullptr, EM_TRUE, OnTouch);
    sr_watch_visibility();
    FitCanvas(s);
    const std::string scene = options.scene.empty() ? GameSetup::FirstScene() : options.scene;
    try {
        s.world.LoadSceneNow(scene);
    } catch (const eng::SceneFileError& e) {
        eng::Log::Error(e.what());
        return 2;
    }
    emscripten_set_main_loop_arg(FrameLoop, nullptr, 0, 0);
    return 0;
}

}  // namespace app

extern "C" {

/// The page's query interface: the game's latest state, figures and stored values as JSON.
EMSCRIPTEN_KEEPALIVE const char* sr_query() {
    if (!app::g_session) return "{}";
    app::PageStatus& st = app::g_session->status;
    nlohmann::json q = {{"frame", st.frame},
                        {"drawn", st.drawn},
                        {"events", st.events},
                        {"state", st.state},
                        {"screen", st.screen},
                        {"followers", st.followers},
                        {"gate", st.gate},
                        {"activity", st.activity},
                        {"prefs", eng::Prefs::All()},
                        {"screenWidth", eng::Screen::width()},
                        {"screenHeight", eng::Screen::height()},
                        {"paused", app::g_session->world.applicationPaused()},
                        {"audio", eng::Audio::device().State()},
                        {"gateAhead", app::GateAhead()}};
    st.buffer = q.dump();
    return st.buffer.c_str();
}

/// Called by the page when it is hidden (1) or shown again (0).
EMSCRIPTEN_KEEPALIVE void sr_set_hidden(int hidden) {
    if (app::g_session) app::g_session->world.SetApplicationPaused(hidden != 0);
}
}

#else

namespace app {

int RunWeb(const CommandLine&) {
    return 1;
}

}  // namespace app

#endif
