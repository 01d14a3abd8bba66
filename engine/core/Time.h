#pragma once
#include <cstdint>

#include "engine/core/World.h"

namespace eng {

/// Game time as the frame sees it. Inside FixedUpdate, deltaTime is the fixed step.
struct Time {
    /// Seconds of game time since start (scaled; stands still while the time scale is 0).
    static float time() { return float(World::Get().clock().time); }
    /// Scaled duration of this frame in seconds (the fixed step inside fixed updates).
    static float deltaTime() {
        const auto& c = World::Get().clock();
        return c.inFixedStep ? c.fixedDeltaTime : c.deltaTime;
    }
    static float unscaledDeltaTime() { return World::Get().clock().unscaledDeltaTime; }
    static float unscaledTime() { return float(World::Get().clock().unscaledTime); }
    /// Length of one physics step in seconds (0.02 by default).
    static float fixedDeltaTime() { return World::Get().clock().fixedDeltaTime; }
    static void fixedDeltaTime(float s) { World::Get().clock().fixedDeltaTime = s; }
    /// 1 is real time, 0 freezes game time, fixed steps and every seconds-wait.
    static float timeScale() { return World::Get().clock().timeScale; }
    static void timeScale(float s) { World::Get().clock().timeScale = s < 0 ? 0 : s; }
    static uint64_t frameCount() { return World::Get().clock().frameCount; }
    /// Frames per second the backend aims for (-1: as fast as the display allows).
    static int targetFrameRate() { return World::Get().clock().targetFrameRate; }
    static void targetFrameRate(int fps) { World::Get().clock().targetFrameRate = fps; }
};

}  // namespace eng
