// spotlight-run: the game's executable. With --headless it runs without a window (tests, bots,
// benchmarks); otherwise it opens the game window.
#include <cstdio>
#include <string>
#include <vector>

#include "game/app/CommandLine.h"
#include "game/app/GameRunner.h"
#include "game/app/GameSetup.h"
#include "game/app/PlanReport.h"
#include "game/app/WebRunner.h"

int main(int argc, char** argv) {
    app::GameSetup::NameApplication();
#ifdef __EMSCRIPTEN__
    // The page's parameters come from a link: each is checked on its own and a bad one left out.
    return app::RunWeb(std::vector<std::string>(argv + 1, argv + argc));
#endif
    app::CommandLine options;
    try {
        options = app::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const app::CommandLineError& e) {
        std::fprintf(stderr, "spotlight-run: %s\n%s", e.what(), app::CommandLine::Usage());
        return 2;
    }
    if (options.help) {
        std::fputs(app::CommandLine::Usage(), stdout);
        return 0;
    }
    if (options.planReport > 0) return app::PrintPlanReport(options);
#ifndef SR_HAS_WINDOW
    if (!options.headless) {
        std::fprintf(stderr, "spotlight-run: this build has no window; running headless\n");
        options.headless = true;
        if (!options.frames && !options.untilState) options.frames = 600;
    }
#endif
    return app::RunGame(options);
}
