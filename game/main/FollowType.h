#pragma once
#include <cstdint>

namespace game {

/// How the rivals' name tags and pointers are drawn (read by the characters and the waypoint HUD).
enum class FollowType : int32_t {
    None = 0,
    Hud = 1,
    HudPointer = 2,
    HudPointerOff = 3,
    Follow = 4,
    FollowPointer = 5,
    FollowPointerOff = 6,
};

}  // namespace game
