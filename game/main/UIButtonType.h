#pragma once
#include <cstdint>

namespace game {

/// What a UIButton does when pressed.
enum class UIButtonType : int32_t {
    Pause = 0,
    Settings = 1,
    Replay = 2,
    Resume = 3,
    Play = 4,
    Save = 5,
    Done = 6,
    Clear = 7,
};

}  // namespace game
