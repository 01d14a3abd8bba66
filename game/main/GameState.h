#pragma once
#include <cstdint>

namespace game {

/// The game's global state, held in GameController::State. Only Starting → Playing → (Pause) →
/// GameOver | LevelCompleted happen in a run; Settings is the developer panel's, Shifting is unused.
enum class GameState : int32_t {
    Starting = 0,
    Playing = 1,
    Pause = 2,
    LevelCompleted = 3,
    GameOver = 4,
    Settings = 5,
    Shifting = 6,
};

/// The state's name as written in the event stream and in scene files ("Playing").
const char* GameStateName(GameState s);

}  // namespace game
