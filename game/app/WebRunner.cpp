#include "game/app/WebRunner.h"

#ifdef __EMSCRIPTEN__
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
};

WebSession* g_session = nullptr;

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
    eng::WebPlatform::FitCanvas(*s.backend);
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
    auto store = std::make_unique<eng::WebPrefsStorage>(std::string(GameSetup::kDataFolder) + "/prefs");
    if (options.level > 0)
        eng::Prefs::UseStorage(std::make_unique<eng::ReadOnlyPrefsStorage>(std::move(store)));
    else
        eng::Prefs::UseStorage(std::move(store));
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
    s.backend = std::make_unique<eng::GlfwBackend>(options.width, options.height, GameSetup::kTitle);
    if (!s.backend->ok()) {
        std::printf("No WebGL 2 context could be created.\n");
        return 1;
    }
    eng::WebPlatform::Install(*s.backend);
    eng::WebPlatform::FitCanvas(*s.backend);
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
}

#else

namespace app {

int RunWeb(const CommandLine&) {
    return 1;
}

}  // namespace app

#endif
