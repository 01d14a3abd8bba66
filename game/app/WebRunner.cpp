#include "game/app/WebRunner.h"

#ifdef __EMSCRIPTEN__
#include <GLFW/glfw3.h>
#include <emscripten.h>

#include <algorithm>
#include <cctype>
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
#include "engine/core/World.h"
#include "engine/platform/glfw/GlfwBackend.h"
#include "engine/platform/web/WebPlatform.h"
#include "engine/platform/web/WebPrefsStorage.h"
#include "engine/render/Debug.h"
#include "game/app/GameSetup.h"
#include "game/app/WebRecording.h"
#include "game/main/RunOptions.h"

// The guarded steps, defined at the end of this file.
extern "C" {
void sr_web_parse_args(const std::vector<std::string>* args, app::CommandLine* options);
bool sr_web_load_scene(const std::string* scene);
bool sr_web_frame();
}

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
    std::unique_ptr<WebRecording> recording;  // ?record: the play, kept for a download
};

WebSession* g_session = nullptr;

// clang-format off
// The page's messages (web/shell.html): a notice over the game, or the game stopped with a reload button.
EM_JS(void, sr_page_notice, (const char* text), { if (window.srNotice) window.srNotice(UTF8ToString(text)); });
EM_JS(void, sr_page_fatal, (const char* text), { if (window.srFatal) window.srFatal(UTF8ToString(text)); });
// clang-format on

void RecordEvent(PageStatus& st, const std::string& line) {
    ++st.events;
    nlohmann::json e = nlohmann::json::parse(line, nullptr, false);
    if (!e.is_object()) return;
    std::string type = e.value("type", "");
    if (g_session->recording) g_session->recording->OnEvent(line, type, e.value("state", ""));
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
    eng::WebPlatform::FitCanvas(*s.backend);
    if (!sr_web_frame()) {
        emscripten_cancel_main_loop();
        return;
    }
    s.status.frame = s.world.clock().frameCount;
    if (s.recording) s.recording->AfterFrame(int(s.status.frame));
    s.status.drawn = true;
}

// A message over the game that it started without something the page asked for.
void Notice(const std::string& text) {
    eng::Log::Warning(text);
    sr_page_notice(text.c_str());
}

// The game stops: the page shows why, with a reload button.
void Fatal(const std::string& what) {
    const std::string text = "The game stopped: " + what;
    std::printf("%s\n", text.c_str());
    sr_page_fatal(text.c_str());
}

// A scene name from a link is a plain name: no path, no markup.
bool PlainSceneName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != ' ') return false;
    return true;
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

int RunWeb(const std::vector<std::string>& args) {
    CommandLine options;
    sr_web_parse_args(&args, &options);
    auto store = std::make_unique<eng::WebPrefsStorage>(std::string(GameSetup::kDataFolder) + "/prefs");
    if (options.level > 0)
        eng::Prefs::UseStorage(std::make_unique<eng::ReadOnlyPrefsStorage>(std::move(store)));
    else
        eng::Prefs::UseStorage(std::move(store));
    const std::string startingStore = eng::Prefs::All().dump();
    const uint64_t seed =
        options.seed ? *options.seed : uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
    eng::Random::InitState(seed);
    game::RunOptions::autoplay = options.autoplay;
    game::RunOptions::level = options.level;
    game::RunOptions::headless = false;
    game::RunOptions::dev = options.dev;
    GameSetup::RegisterTypes();
    if (options.debugLines) eng::Debug::enabled = true;  // else the build's default (off in release)

    g_session = new WebSession();  // lives as long as the page
    WebSession& s = *g_session;
    eng::Events::SetSink([](const std::string& line) { RecordEvent(g_session->status, line); });
    for (auto& sys : GameSetup::CreateSystems()) {
        s.world.AddSystem(sys.get());
        s.systems.push_back(std::move(sys));
    }
    s.backend = std::make_unique<eng::GlfwBackend>(options.width, options.height, GameSetup::kTitle);
    if (!s.backend->ok()) {
        std::printf("No WebGL 2 context could be created.\n");
        return 1;
    }
    eng::WebPlatform::Install(*s.backend);
    eng::WebPlatform::FitCanvas(*s.backend);
    if (!options.recordFile.empty()) {
        // Fixed 1/60 s frames, as the replay steps; the canvas's size as it starts. Made before the
        // first scene loads, so that its events are in the recording's stream.
        s.backend->SetFixedFrameTime(1.0f / 60);
        int fw = 0, fh = 0;
        glfwGetFramebufferSize(s.backend->window(), &fw, &fh);
        s.recording = std::make_unique<WebRecording>(seed, fw, fh, "", options.autoplay, startingStore);
    }
    std::string scene = options.scene;
    if (!scene.empty() && !PlainSceneName(scene)) {
        Notice("?scene= is not used: a scene is named by letters, digits, '-', '_' and spaces");
        scene.clear();
    }
    if (!scene.empty() && !sr_web_load_scene(&scene)) scene.clear();
    if (scene.empty()) {
        const std::string first = GameSetup::FirstScene();
        if (!sr_web_load_scene(&first)) {
            Fatal("the first scene could not be loaded");
            return 2;
        }
    }
    if (s.recording) s.recording->SetScene(scene.empty() ? GameSetup::FirstScene() : scene);
    emscripten_set_main_loop_arg(FrameLoop, nullptr, 0, 0);
    return 0;
}

}  // namespace app

// The only functions of the web build that catch C++ exceptions (-sEXCEPTION_CATCHING_ALLOWED in
// CMakeLists.txt; docs/web.md has what it costs). Elsewhere a throw unwinds straight to them, or, from a
// browser callback, to the page's error handler: never to a page that stops without a word.
extern "C" {

// The page's options one by one: each that cannot be used is shown and left out.
void sr_web_parse_args(const std::vector<std::string>* given, app::CommandLine* options) {
    const std::vector<std::string>& args = *given;
    std::vector<std::string> kept;
    // The page passes "--name value" for each parameter, and "--debug-lines" alone.
    for (size_t i = 0, n = 0; i < args.size(); i += n) {
        n = args[i] == "--debug-lines" ? 1 : std::min<size_t>(2, args.size() - i);
        std::vector<std::string> one(args.begin() + long(i), args.begin() + long(i + n));
        try {
            app::CommandLine::Parse(one);
            kept.insert(kept.end(), one.begin(), one.end());
        } catch (const app::CommandLineError& e) {
            const std::string name = one[0].rfind("--", 0) == 0 ? one[0].substr(2) : one[0];
            app::Notice("?" + name + "= is not used: " + e.what());
        }
    }
    try {
        *options = app::CommandLine::Parse(kept);
    } catch (const app::CommandLineError& e) {
        app::Notice(std::string("The page's parameters are not used: ") + e.what());
    }
}

// Loads a scene; false, with the reason shown, when it cannot be.
bool sr_web_load_scene(const std::string* scene) {
    try {
        app::g_session->world.LoadSceneNow(*scene);
        return true;
    } catch (const std::exception& e) {
        eng::Log::Error(e.what());
        app::Notice("?scene=" + *scene + " is not used: " + e.what());
        return false;
    }
}

// One frame; false, with the game stopped and a reload button on the page, when an error reached it.
bool sr_web_frame() {
    try {
        app::g_session->backend->Frame();
        return true;
    } catch (const std::exception& e) {
        app::Fatal(e.what());
    } catch (...) {
        app::Fatal("an unknown error");
    }
    return false;
}
}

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
    st.buffer = q.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return st.buffer.c_str();
}

/// With ?record: the recording of the play so far, the event stream beside it, and a download of it.
EMSCRIPTEN_KEEPALIVE const char* sr_recording() {
    static std::string text;
    text = app::g_session && app::g_session->recording ? app::g_session->recording->Text() : "";
    return text.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* sr_event_lines() {
    return app::g_session && app::g_session->recording ? app::g_session->recording->stream().c_str() : "";
}
EMSCRIPTEN_KEEPALIVE void sr_save_recording() {
    if (app::g_session && app::g_session->recording) app::g_session->recording->Download();
}

/// The page's UI dump: what the screen shows now, as the desktop's `--ui-dump` writes it (pixels of the
/// canvas's backing store; `screen.pixelRatio` of them make one CSS pixel).
EMSCRIPTEN_KEEPALIVE const char* sr_ui_dump() {
    if (!app::g_session) return "{}";
    app::PageStatus& st = app::g_session->status;
    st.buffer = app::GameSetup::UiDump().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return st.buffer.c_str();
}
}

#else

namespace app {

int RunWeb(const CommandLine&) {
    return 1;
}

}  // namespace app

#endif
