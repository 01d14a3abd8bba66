#pragma once
#include "game/app/CommandLine.h"

namespace app {

/// Starts the game in a browser page: the browser's main loop drives one frame per animation frame,
/// touch (first finger) or the mouse is the pointer, preferences live in local storage, and the game
/// pauses when the page is hidden. Returns at once; the page keeps the game alive. Web builds only.
int RunWeb(const CommandLine& options);

}  // namespace app
