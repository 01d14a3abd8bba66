#include "game/app/WebRunner.h"

#ifdef __EMSCRIPTEN__
#include <GLFW/glfw3.h>
#include <emscripten.h>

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
#include "engine/core/World.h"
#include "engine/platform/glfw/GlfwBackend.h"
#include "engine/platform/web/WebPlatform.h"
#include "engine/platform/web/WebPrefsStorage.h"
#include "game/app/GameSetup.h"
#include "game/app/WebRecording.h"
#include "game/main/RunOptions.h"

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
    s.backend->Frame();
    s.status.frame = s.world.clock().frameCount;
    if (s.recording) s.recording->AfterFrame(int(s.status.frame));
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
    eng::Prefs::UseStorage(
        std::make_unique<eng::WebPrefsStorage>(std::string(GameSetup::kDataFolder) + "/prefs"));
    const std::string startingStore = eng::Prefs::All().dump();
    const uint64_t seed =
        options.seed ? *options.seed : uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
    eng::Random::InitState(seed);
    game::RunOptions::autoplay = options.autoplay;
    game::RunOptions::headless = false;
    GameSetup::RegisterTypes();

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
    const std::string scene = options.scene.empty() ? GameSetup::FirstScene() : options.scene;
    if (!options.recordFile.empty()) {
        // Fixed 1/60 s frames, as the replay steps; the canvas's size as it starts.
        s.backend->SetFixedFrameTime(1.0f / 60);
        int fw = 0, fh = 0;
        glfwGetFramebufferSize(s.backend->window(), &fw, &fh);
        s.recording = std::make_unique<WebRecording>(seed, fw, fh, scene, options.autoplay, startingStore);
    }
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
}

#else

namespace app {

int RunWeb(const CommandLine&) {
    return 1;
}

}  // namespace app

#endif
