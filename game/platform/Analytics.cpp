#include "game/platform/Analytics.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/Events.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/ReadWholeFile.h"
#include "game/main/A.h"
#include "game/main/RunOptions.h"

namespace game {

namespace {

struct State {
    bool initialized = false;
    bool ready = false;
    nlohmann::json config = nlohmann::json::object();
    std::optional<std::string> file;  // nullopt: the default path
};

// Built on first call, so it is ready even for code that runs during static initialization.
State& S() {
    static State s;
    return s;
}

// The web page has no remote service to wait for: its configuration comes in the page's data file,
// so the boot scene finds it ready on its first frame instead of waiting out its 2 seconds.
constexpr const char* kWebConfig = "/remote-config.json";

// The run option wins over the environment variable. A variable that is set but empty gives an
// empty path, which means no configuration, also on the web.
std::string ConfigPath() {
    if (!RunOptions::remoteConfigFile.empty()) return RunOptions::remoteConfigFile;
    const char* env = std::getenv("SPOTLIGHT_REMOTE_CONFIG");
#ifdef __EMSCRIPTEN__
    return env ? env : kWebConfig;
#else
    (void)kWebConfig;
    return env ? env : "";
#endif
}

}  // namespace

void Analytics::Initialize() {
    State& s = S();
    if (s.initialized) return;
    s.initialized = true;
    const std::string path = ConfigPath();
    if (path.empty()) return;
    std::string error;
    const std::optional<std::string> text = eng::ReadWholeFile(path, eng::FileLimit::kConfig, &error);
    if (!text) {
        eng::Log::Warning("Analytics: remote configuration cannot be read: " + error);
        return;
    }
    try {
        nlohmann::json j = nlohmann::json::parse(*text, nullptr, true, true);
        if (!j.is_object()) throw std::runtime_error("expected a JSON object");
        s.config = std::move(j);
        s.ready = true;
    } catch (const std::exception& e) {
        eng::Log::Warning("Analytics: remote configuration " + path + " is not valid: " + e.what());
    }
}

bool Analytics::IsInitialized() {
    return S().initialized;
}
bool Analytics::RemoteConfigReady() {
    return S().ready;
}
std::string Analytics::RemoteConfigText() {
    return S().config.dump();
}

std::string Analytics::RemoteValue(const std::string& key, const std::string& def) {
    const State& s = S();
    if (!s.ready) return def;
    auto it = s.config.find(key);
    if (it == s.config.end()) return def;
    // A string comes back without its quotes; other values come back as JSON text, for example 3
    // as "3" and true as "true".
    return it->is_string() ? it->get<std::string>() : it->dump();
}

const char* Analytics::StatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return "Start";
        case ProgressionStatus::Complete:
            return "Complete";
        case ProgressionStatus::Fail:
            return "Fail";
    }
    return "";
}

void Analytics::Progression(ProgressionStatus status, const std::string& name) {
    Record(status, name, {});
}
void Analytics::Progression(ProgressionStatus status, const std::string& name, int score) {
    Record(status, name, score);
}

// Both Progression overloads end here. A completed "L1" with score 5 gives the line
// {"name":"L1","score":5,"status":"Complete"}, with the keys in sorted order.
void Analytics::Record(ProgressionStatus status, const std::string& name, std::optional<int> score) {
    if (!S().initialized) {
        eng::Log::Warning(std::string("Analytics: event ") + StatusName(status) + " " + name +
                          " sent before the service started; dropped");
        return;
    }
    nlohmann::json fields = {{"status", StatusName(status)}, {"name", name}};
    // Tests whether a score was given, not its value, so a score of 0 is written.
    if (score) fields["score"] = *score;
    // The event stream comes first and gets the event even when the file is switched off or cannot
    // be opened.
    eng::Events::Emit("analytics", fields);
    const std::string& path = File();
    if (path.empty()) return;
    std::error_code ec;
    // The error code overload does not throw on a file system error; if the folder is still
    // missing, the open below fails and the line is skipped.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    const std::string line = fields.dump() + '\n';
    if (std::FILE* out = std::fopen(path.c_str(), "ab")) {
        std::fwrite(line.data(), 1, line.size(), out);
        std::fclose(out);
    }
}

void Analytics::UseFile(std::string path) {
    S().file = std::move(path);
}

std::string Analytics::FileBesideStore(const std::string& storePath) {
    if (storePath.empty()) return "";  // no store, no folder of the user's to write into
    return (std::filesystem::path(storePath).parent_path() / "analytics.jsonl").string();
}

const std::string& Analytics::File() {
    State& s = S();
    // The default is worked out on first use and then kept. An empty path set through UseFile
    // counts as chosen and is not replaced.
    if (!s.file) s.file = FileBesideStore(eng::Prefs::DefaultPath());
    return *s.file;
}

void Analytics::Reset() {
    // The file choice is carried over the reset, so a path set earlier still holds for the next
    // start.
    std::optional<std::string> file = S().file;
    S() = State{};
    S().file = file;
}

// The facade's accessors of this service: declared by the spine (game/main/A.h), defined here.
void A::Progression(ProgressionStatus status, const std::string& name) {
    Analytics::Progression(status, name);
}

void A::Progression(ProgressionStatus status, const std::string& name, int score) {
    Analytics::Progression(status, name, score);
}

}  // namespace game
