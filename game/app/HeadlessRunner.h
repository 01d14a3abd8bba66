#pragma once
#include "game/app/CommandLine.h"

namespace app {

/// Runs the game without a window: fixed 1/60 s frames, a seeded generator, an optional pointer
/// script, an event stream (one JSON object per line) and a closing summary on standard output.
/// Returns the process exit code (0 done, 2 bad input).
int RunHeadless(const CommandLine& options);

}  // namespace app
