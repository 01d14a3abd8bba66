#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/main/GameState.h"

namespace app {

/// What the command line asks for. `Parse` fills it or throws CommandLineError with one line; every
/// option's value must be UTF-8 text (it may reach the event stream and the summary).
struct CommandLine {
    bool headless = false;
    bool help = false;
    std::string scene;                          // first scene (default: the boot scene)
    std::optional<int> frames;                  // stop after this many frames
    bool framesDefaulted = false;               // frames is the headless default, not asked for
    std::optional<game::GameState> untilState;  // stop when the game reaches this state
    std::optional<uint64_t> seed;
    std::string inputFile;       // JSON list of timed pointer events
    std::string prefsFile;       // preference store path
    std::string eventsFile;      // event stream, one JSON object per line
    std::string screenshotFile;  // PNG of frame `frames` (window builds)
    std::string assetsDir;
    std::string autoplay;          // good | bad | random | thumb (game bot)
    std::string remoteConfigFile;  // analytics remote configuration stand-in
    bool debugLines = false;       // draw debug lines (eng::Debug) in a release build too
    std::string uiDumpFile;        // JSON of what the screen shows at the run's last frame
    /// Safe-area insets in pixels (top, right, bottom, left): a notch or a status bar to keep clear of.
    float insets[4] = {0, 0, 0, 0};
    bool dev = false;  // the developer settings panel can be opened
    int width = 540, height = 960;
    int fps = 60;            // headless: the display rate simulated (frames are 1/fps s)
    bool sizeGiven = false;  // --size was on the command line (a recorded play's own size gives way)
    bool watch = false;      // live reload: a changed asset file restarts the scene with it
    std::string recordFile;  // the play's pointer, written as a replayable script when the run ends
    int level = 0;           // --level N: play level N, the stored progress left alone (0: the stored level)
    int planReport = 0;      // --plan-report N: print levels 1..N of the level plan and exit

    static CommandLine Parse(const std::vector<std::string>& args);
    static const char* Usage();
};

struct CommandLineError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace app
