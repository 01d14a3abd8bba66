#include "game/app/GameRunner.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/core/AtomicFile.h"
#include "engine/core/Events.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/ReadWholeFile.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneFile.h"
#include "engine/core/World.h"
#include "engine/platform/NullBackend.h"
#include "engine/render/Debug.h"
#include "engine/render/Font.h"
#include "engine/ui/UiSystem.h"
#ifdef SR_HAS_WINDOW
#include "engine/platform/glfw/GlfwBackend.h"
#include "engine/render/gl/GlRenderer.h"
#endif
#include "game/app/AssetReloader.h"
#include "game/app/EventStream.h"
#include "game/app/GameSetup.h"
#include "game/app/InputScript.h"
#include "game/app/PlayRecorder.h"
#include "game/main/GameController.h"
#include "game/main/RunOptions.h"
#include "game/platform/Analytics.h"

namespace app {

namespace {

namespace fs = std::filesystem;

// What the runner learns as the run goes by.
struct RunLog {
    EventStream stream;
    // Latches: once set it stays set, so a state that is entered and left again within one frame
    // still ends the run.
    bool reachedState = false;
    int warnings = 0, errors = 0;
};

// Feeds the stream, counts the log's warnings and errors from construction on (so that what the store
// says while it loads is reported too) and watches the game state for `until`; stops listening when
// the run ends, whichever way.
class RunListeners {
public:
    // The callbacks keep a reference to the log, so the RunLog must outlive this object; RunGame
    // declares it first for that reason.
    RunListeners(RunLog& log, std::optional<game::GameState> until) {
        eng::Events::SetSink([&log](const std::string& line) { log.stream.Add(line); });
        if (until)
            game::GameController::StateListener = [&log, until](game::GameState next) {
                if (next == *until) log.reachedState = true;
            };
        logListener_ = eng::Log::AddListener([&log](eng::LogLevel level, std::string_view message) {
            // Info messages are neither counted nor sent to the stream.
            if (level == eng::LogLevel::Info) return;
            (level == eng::LogLevel::Warning ? log.warnings : log.errors)++;
            // Goes through the sink set above, so a warning both raises its counter and adds a
            // line to the event stream.
            eng::Events::Emit("log",
                              {{"level", eng::Log::LevelName(level)}, {"message", std::string(message)}});
        });
    }
    // A copy would remove the same log listener twice and clear the sink while the other object
    // still relied on it.
    RunListeners(const RunListeners&) = delete;
    RunListeners& operator=(const RunListeners&) = delete;
    ~RunListeners() {
        game::GameController::StateListener = nullptr;
        eng::Log::RemoveListener(logListener_);
        eng::Events::ClearSink();
    }

private:
    int logListener_ = 0;
};

// Where the store's path came from, for messages (the same order as Prefs::DefaultPath).
std::string StoreOrigin(const CommandLine& options) {
    if (!options.prefsFile.empty()) return "--prefs";
    const char* env = std::getenv(GameSetup::kPrefsVariable);
    return env && *env ? std::string("$") + GameSetup::kPrefsVariable : "the preference store";
}

// Whether two paths name one file (through links, or by different spellings); a path that does not
// exist yet is compared by its normal absolute form.
bool SameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    if (a.empty() || b.empty()) return false;
    if (fs::equivalent(a, b, ec)) return true;
    const fs::path ta = fs::weakly_canonical(fs::absolute(a, ec), ec);
    const fs::path tb = fs::weakly_canonical(fs::absolute(b, ec), ec);
    return !ta.empty() && ta == tb;
}

// Why the file at `path` cannot be what `option` names: only a regular file (or a link to one) is
// read or replaced; a folder, a pipe or a device is refused before anything is opened ("" when fine).
// An input larger than its kind's limit (`maxBytes`, 0 for outputs) is refused too.
std::string NotAFile(const std::string& option, const std::string& path, size_t maxBytes) {
    std::error_code ec;
    if (path.empty()) return "";
    const fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found || status.type() == fs::file_type::none) return "";
    if (status.type() == fs::file_type::directory) return option + ": " + path + " is a folder, not a file";
    if (status.type() != fs::file_type::regular) return option + ": " + path + " is not a regular file";
    if (maxBytes && fs::file_size(path, ec) > maxBytes)
        return option + ": " + path + " is larger than " + std::to_string(maxBytes) + " bytes";
    return "";
}

// The options that name a file, with the store's path as the run resolved it: refused before anything
// is read or written ("" when all are fine). The event stream is replaced at the end of the run, so it
// may not be the store nor one of the run's inputs.
std::string FileOptionRefusal(const CommandLine& options, const std::string& prefsPath) {
    struct File {
        std::string option, path;
        size_t maxBytes;
    } files[] = {
        {"--input", options.inputFile, eng::FileLimit::kInputScript},
        {"--events", options.eventsFile, 0},
        {"--screenshot", options.screenshotFile, 0},
        {"--ui-dump", options.uiDumpFile, 0},
        {"--remote-config", options.remoteConfigFile, eng::FileLimit::kConfig},
        {"--record", options.recordFile, 0},
        {StoreOrigin(options), prefsPath, 0},
    };
    for (const File& f : files)
        if (std::string refusal = NotAFile(f.option, f.path, f.maxBytes); !refusal.empty()) return refusal;
    const std::pair<std::string, std::string> others[] = {
        {StoreOrigin(options), prefsPath},
        {"--input", options.inputFile},
        {"--remote-config", options.remoteConfigFile},
        {"--screenshot", options.screenshotFile},
    };
    for (const auto& [option, path] : others)
        if (SameFile(options.eventsFile, path))
            return "--events: " + options.eventsFile + " is the file of " + option + "; it would be replaced";
    // The UI dump is written at the end too: not over the store, an input, the stream or a screenshot.
    for (const auto& [option, path] : others)
        if (SameFile(options.uiDumpFile, path))
            return "--ui-dump: " + options.uiDumpFile + " is the file of " + option +
                   "; it would be replaced";
    if (SameFile(options.uiDumpFile, options.eventsFile))
        return "--ui-dump: " + options.uiDumpFile + " is the file of --events; it would be replaced";
    // The recording replaces its file at the end too (its own input, a replay recorded again, may be it).
    const std::pair<std::string, std::string> notRecord[] = {
        {StoreOrigin(options), prefsPath},
        {"--events", options.eventsFile},
        {"--remote-config", options.remoteConfigFile},
        {"--screenshot", options.screenshotFile},
    };
    for (const auto& [option, path] : notRecord)
        if (SameFile(options.recordFile, path))
            return "--record: " + options.recordFile + " is the file of " + option + "; it would be replaced";
    return "";
}

// The store a recorded play began with, held in memory: a replay starts from it and writes no file.
class RecordedStore final : public eng::PrefsStorage {
public:
    explicit RecordedStore(std::string text) : text_(std::move(text)) {}
    std::optional<std::string> Read(std::string&) override { return text_; }
    bool Write(const std::string& text, std::string&) override {
        text_ = text;
        return true;
    }
    std::string MoveAside() override { return ""; }
    std::string KeepCopy(const std::string&) override { return ""; }
    std::string Describe() const override { return "the recorded play's store"; }

private:
    std::string text_;
};

// The command line with what a recorded play says of its start filled in where the line says nothing.
CommandLine WithRecordedStart(CommandLine options, const InputScript::Start& start) {
    if (!options.seed) options.seed = start.seed;
    if (start.frames && !options.untilState && (!options.frames || options.framesDefaulted))
        options.frames = start.frames;
    if (!options.sizeGiven && start.width && start.height) {
        options.width = *start.width;
        options.height = *start.height;
    }
    if (options.scene.empty()) options.scene = start.scene;
    if (options.autoplay.empty()) options.autoplay = start.autoplay;
    if (start.fps && options.fps == 60) options.fps = *start.fps;
    return options;
}

}  // namespace

// The backend of a run: the null one headless, the GLFW window otherwise.
std::unique_ptr<eng::Backend> MakeBackend(const CommandLine& options) {
    if (options.headless)
        return std::make_unique<eng::NullBackend>(options.width, options.height, 1.0f / float(options.fps));
#ifdef SR_HAS_WINDOW
    auto window = std::make_unique<eng::GlfwBackend>(options.width, options.height, GameSetup::kTitle);
    if (!window->ok()) return nullptr;
    // Screenshots and recordings step 1/60 s a frame, as a headless run (and a replay) does.
    if (!options.screenshotFile.empty() || !options.recordFile.empty()) window->SetFixedFrameTime(1.0f / 60);
    return window;
#else
    return nullptr;
#endif
}

namespace {
int RunGameWith(const CommandLine& options, InputScript script, const std::string& prefsPath);
}  // namespace

int RunGame(const CommandLine& given) {
    const CommandLine& options = given;
    const std::string prefsPath = options.prefsFile.empty() ? eng::Prefs::DefaultPath() : options.prefsFile;
    if (std::string refusal = FileOptionRefusal(options, prefsPath); !refusal.empty()) {
        std::fprintf(stderr, "spotlight-run: %s\n", refusal.c_str());
        return 2;
    }
    InputScript script;
    if (!options.inputFile.empty()) {
        try {
            script = InputScript::Load(options.inputFile, options.headless ? options.fps : 60);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "spotlight-run: %s\n", e.what());
            return 2;
        }
    }
    const CommandLine withStart = WithRecordedStart(given, script.start());
    return RunGameWith(withStart, std::move(script), prefsPath);
}

namespace {

// The run itself, with a recorded play's start taken into the options.
int RunGameWith(const CommandLine& options, InputScript script, const std::string& prefsPath) {
    RunLog log;
    if (!log.stream.Open(options.eventsFile)) {
        std::fprintf(stderr, "spotlight-run: cannot write events to %s\n", options.eventsFile.c_str());
        return 1;
    }
    RunListeners listeners(log, options.untilState);

    if (!options.assetsDir.empty()) eng::Resources::SetRoot(options.assetsDir);
    if (script.start().prefs)
        eng::Prefs::UseStorage(std::make_unique<RecordedStore>(*script.start().prefs));
    else if (options.level > 0)
        eng::Prefs::UseStorage(
            std::make_unique<eng::ReadOnlyPrefsStorage>(std::make_unique<eng::FilePrefsStorage>(prefsPath)));
    else
        eng::Prefs::UseFile(prefsPath);
    const std::string startingStore = eng::Prefs::All().dump();
    game::Analytics::UseFile(game::Analytics::FileBesideStore(prefsPath));
    uint64_t seed =
        options.seed ? *options.seed : uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
    eng::Random::InitState(seed);
    eng::Input::Reset();

    game::RunOptions::autoplay = options.autoplay;
    game::RunOptions::level = options.level;
    game::RunOptions::remoteConfigFile = options.remoteConfigFile;
    game::RunOptions::headless = options.headless;
    game::RunOptions::dev = options.dev;
#ifdef SR_FONT_ATLAS
    eng::Font::UsePrebuiltAtlas(SR_FONT_ATLAS);  // the build's atlas of the game's characters
#endif
    GameSetup::RegisterTypes();
    if (options.debugLines) eng::Debug::enabled = true;  // else the build's default (off in release)
    int exitCode = 0;
    nlohmann::ordered_json summary;
    {
        eng::World world;
        auto systems = GameSetup::CreateSystems();
        for (auto& s : systems) world.AddSystem(s.get());
        // The null backend still lays out and hit-tests the UI, so scripted presses reach buttons.
        std::unique_ptr<eng::Backend> backend = MakeBackend(options);
        if (!backend) {
            std::fprintf(
                stderr,
                "spotlight-run: no window could be opened (is a display available? try --headless)\n");
            for (auto& s : systems) world.RemoveSystem(s.get());
            return 1;
        }
        eng::Screen::SetSafeAreaInsets(options.insets[0], options.insets[1], options.insets[2],
                                       options.insets[3]);
        if (!options.uiDumpFile.empty())
            if (eng::UiSystem* ui = eng::UiSystem::Current()) ui->KeepImmediateModeRecord(true);
        const std::string scene = options.scene.empty() ? GameSetup::FirstScene() : options.scene;
        std::optional<PlayRecorder> recorder;
        if (!options.recordFile.empty()) {
            recorder.emplace(seed, eng::Screen::width(), eng::Screen::height(), scene, options.autoplay,
                             startingStore);
            if (options.headless) recorder->SetFps(options.fps);
            recorder->Start();
        }
        std::optional<AssetReloader> reloader;
        if (options.watch) {
            reloader.emplace(world, eng::Resources::Root());
            if (!reloader->ok())
                std::fprintf(stderr, "spotlight-run: --watch: %s\n", reloader->error().c_str());
        }
        try {
            world.LoadSceneNow(scene);
        } catch (const eng::SceneFileError& e) {
            std::fprintf(stderr, "spotlight-run: %s\n", e.what());
            exitCode = 2;
        }
        if (exitCode == 0) {
            std::string stopped = "frames";
            // Headless runs are bounded (ten minutes of game time); a window runs until it is closed.
            const int maxFrames =
                options.frames.value_or(options.headless ? options.fps * 60 * 10 : INT32_MAX);
            int frame = 0;
            while (frame < maxFrames) {
                if (reloader && reloader->ok()) reloader->Poll();
                if (recorder) recorder->SetFrame(frame);
                script.Apply(frame);
                bool goOn = backend->Frame();
                ++frame;
#ifdef SR_HAS_WINDOW
                if (!options.screenshotFile.empty() && frame == maxFrames &&
                    !eng::SaveScreenshotPNG(options.screenshotFile)) {
                    std::fprintf(stderr, "spotlight-run: cannot write %s\n", options.screenshotFile.c_str());
                    exitCode = 1;
                }
#endif
                if (!goOn) {
                    stopped = "quit";
                    break;
                }
                if (log.reachedState) {
                    stopped = "state";
                    break;
                }
                if (world.quitRequested()) {
                    stopped = "quit";
                    break;
                }
            }
            if (!options.uiDumpFile.empty()) {
                std::string error;
                if (!eng::AtomicFile::Write(
                        options.uiDumpFile,
                        GameSetup::UiDump().dump(1, ' ', false, nlohmann::json::error_handler_t::replace) +
                            "\n",
                        error)) {
                    std::fprintf(stderr, "spotlight-run: cannot write %s: %s\n", options.uiDumpFile.c_str(),
                                 error.c_str());
                    exitCode = 1;
                }
            }
            if (options.untilState && stopped == "frames")
                stopped = std::string("frames (state ") + game::GameStateName(*options.untilState) +
                          " not reached)";
            const int worldFrames = int(world.clock().frameCount);  // a closed window's last call ran none
            world.Shutdown();
            if (recorder) {
                recorder->Stop();
                std::string error;
                if (!eng::AtomicFile::Write(options.recordFile, recorder->Text(worldFrames), error)) {
                    std::fprintf(stderr, "spotlight-run: cannot write the recording: %s\n", error.c_str());
                    exitCode = 1;
                }
            }
            summary["frames"] = frame;
            summary["stopped"] = stopped;
            summary["scene"] = world.activeScene().name();
            summary["seed"] = seed;
            summary["gameTime"] = std::round(world.clock().time * 1000) / 1000;
            nlohmann::json extra = GameSetup::Summary();
            for (auto it = extra.begin(); it != extra.end(); ++it) summary[it.key()] = *it;
            summary["warnings"] = log.warnings;
            summary["errors"] = log.errors;
            summary["events"] = log.stream.lines();
            summary["prefs"] = eng::Prefs::All();
        }
        for (auto& s : systems) world.RemoveSystem(s.get());
    }
    if (exitCode == 2) return exitCode;
    if (!log.stream.Commit()) {
        std::fprintf(stderr, "spotlight-run: cannot write events to %s\n", options.eventsFile.c_str());
        return 1;
    }
    // Scene names and stored text come from outside; bytes that are not UTF-8 become U+FFFD.
    const std::string line =
        summary.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
    return exitCode;
}

}  // namespace

}  // namespace app
