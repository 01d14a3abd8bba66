#pragma once
#include "game/app/CommandLine.h"

namespace app {

/// Runs the game, headless or in a window. Headless: fixed 1/60 s frames, nothing drawn. Window: the
/// real elapsed time, or fixed 1/60 s frames when a screenshot is asked for (reproducible pictures).
/// Both take a seed, an optional pointer script, an event stream (one JSON object per line) and print
/// a closing summary on standard output. Returns the process exit code (0 done, 1 no window, 2 bad input).
int RunGame(const CommandLine& options);

}  // namespace app
