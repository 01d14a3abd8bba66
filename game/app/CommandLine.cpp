#include "game/app/CommandLine.h"

#include <charconv>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace app {

namespace {

// Values reach the event stream, the log and the summary, which are JSON: a value the JSON writer
// would refuse is refused here, with the option that carried it.
bool IsUtf8(const std::string& text) {
    // Building the json value does not check the bytes; dump() does, and its default strict
    // handler throws type_error on invalid UTF-8.
    try {
        (void)nlohmann::json(text).dump();
        return true;
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

template <class T>
T Number(const std::string& flag, const std::string& text, T min) {
    T v{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars stops at the first character it cannot use, so "12x" parses as 12 and only the
    // test on end refuses it. Overflow and empty text show up in ec. For an unsigned T a minus
    // sign is already a parse error, so "-1" never wraps round.
    if (ec != std::errc() || end != text.data() + text.size() || v < min)
        throw CommandLineError(flag + " expects a whole number of at least " + std::to_string(min) +
                               ", got \"" + text + "\"");
    return v;
}

// A state by the name the event stream gives it ("LevelCompleted").
game::GameState StateNamed(const std::string& flag, const std::string& name) {
    constexpr game::GameState states[] = {
        game::GameState::Starting,       game::GameState::Playing,  game::GameState::Pause,
        game::GameState::LevelCompleted, game::GameState::GameOver, game::GameState::Settings,
        game::GameState::Shifting,
    };
    // Collected during the search, so that when no state matches the error can list them all.
    std::string names;
    for (game::GameState s : states) {
        if (name == game::GameStateName(s)) return s;
        names += std::string(names.empty() ? "" : ", ") + game::GameStateName(s);
    }
    throw CommandLineError(flag + " expects one of " + names + ", got \"" + name + "\"");
}

// Four whole numbers of pixels, "47,0,34,0": the safe-area insets from the top, right, bottom and left.
void Insets(const std::string& flag, const std::string& text, float out[4]) {
    size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        size_t comma = text.find(',', start);
        if ((i < 3) != (comma != std::string::npos))
            throw CommandLineError(flag + " expects TOP,RIGHT,BOTTOM,LEFT in pixels, got \"" + text + "\"");
        out[i] = float(Number<int>(flag, text.substr(start, comma - start), 0));
        start = comma + 1;
    }
}

}  // namespace

const char* CommandLine::Usage() {
    return "usage: spotlight-run [--headless] [--scene NAME] [--frames N] [--until-state STATE] [--seed N]\n"
           "                     [--input FILE] [--prefs FILE] [--events FILE] [--screenshot FILE]\n"
           "                     [--autoplay good|bad|random|thumb] [--remote-config FILE] [--assets DIR]\n"
           "                     [--size WxH] [--fps N] [--debug-lines] [--insets TOP,RIGHT,BOTTOM,LEFT]\n"
           "                     [--ui-dump FILE] [--dev] [--watch] [--record FILE] [--level N]\n"
           "                     [--plan-report N]\n";
}

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine c;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0)
                throw CommandLineError(a + " needs a value");
            if (!IsUtf8(args[i + 1]))
                throw CommandLineError(a + " expects UTF-8 text; the value given holds bytes that are not");
            return args[++i];
        };
        if (a == "--headless")
            c.headless = true;
        else if (a == "--debug-lines")
            c.debugLines = true;
        else if (a == "--help" || a == "-h")
            c.help = true;
        else if (a == "--scene")
            c.scene = value();
        else if (a == "--frames")
            c.frames = Number<int>(a, value(), 1);
        else if (a == "--until-state")
            c.untilState = StateNamed(a, value());
        else if (a == "--seed")
            c.seed = Number<uint64_t>(a, value(), 0);
        else if (a == "--input")
            c.inputFile = value();
        else if (a == "--prefs")
            c.prefsFile = value();
        else if (a == "--events")
            c.eventsFile = value();
        else if (a == "--screenshot")
            c.screenshotFile = value();
        else if (a == "--ui-dump")
            c.uiDumpFile = value();
        else if (a == "--dev")
            c.dev = true;
        else if (a == "--insets")
            Insets(a, value(), c.insets);
        else if (a == "--assets")
            c.assetsDir = value();
        else if (a == "--watch")
            c.watch = true;
        else if (a == "--record")
            c.recordFile = value();
        else if (a == "--remote-config")
            c.remoteConfigFile = value();
        else if (a == "--autoplay") {
            c.autoplay = value();
            if (c.autoplay != "good" && c.autoplay != "bad" && c.autoplay != "random" &&
                c.autoplay != "thumb")
                throw CommandLineError("--autoplay expects good, bad, random or thumb, got \"" + c.autoplay +
                                       "\"");
        } else if (a == "--fps") {
            c.fps = Number<int>(a, value(), 1);
            if (c.fps > 1000)
                throw CommandLineError("--fps expects at most 1000, got " + std::to_string(c.fps));
        } else if (a == "--level") {
            c.level = Number<int>(a, value(), 1);
        } else if (a == "--plan-report") {
            c.planReport = Number<int>(a, value(), 1);
        } else if (a == "--size") {
            const std::string& s = value();
            size_t x = s.find('x');
            if (x == std::string::npos)
                throw CommandLineError("--size expects WIDTHxHEIGHT, got \"" + s + "\"");
            c.width = Number<int>(a, s.substr(0, x), 16);
            c.height = Number<int>(a, s.substr(x + 1), 16);
            c.sizeGiven = true;
        } else {
            throw CommandLineError("unknown option \"" + a + "\" (try --help)");
        }
    }
    if (!c.screenshotFile.empty() && !c.frames) throw CommandLineError("--screenshot needs --frames N");
    if (c.headless && !c.frames && !c.untilState && c.autoplay.empty()) {
        c.frames = 600;  // a bounded run by default: ten seconds of game time
        c.framesDefaulted = true;
    }
    return c;
}

}  // namespace app
