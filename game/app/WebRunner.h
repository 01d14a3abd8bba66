#pragma once
#include <string>
#include <vector>

#include "game/app/CommandLine.h"

namespace app {

/// Starts the game in a browser page: the browser's main loop drives one frame per animation frame,
/// touch (first finger) or the mouse is the pointer, preferences live in local storage, and the game
/// pauses when the page is hidden. Returns at once; the page keeps the game alive. Web builds only.
/// `args` are the page's parameters as options (?seed=7: "--seed", "7"): one the game cannot use is
/// shown on the page and left out, and the game starts without it. An error that reaches a frame
/// stops the game with a message and a reload button on the page (docs/web.md).
int RunWeb(const std::vector<std::string>& args);

}  // namespace app
