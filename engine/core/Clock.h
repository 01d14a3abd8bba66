#pragma once
#include <cstdint>

namespace eng {

/// The World's time: game time (scaled), real time, the fixed step and the frame count. The World
/// advances it at the start of each frame; game code reads it through eng::Time, the schedulers read it
/// to decide what is due.
struct Clock {
    double time = 0, unscaledTime = 0, fixedTime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0, fixedDeltaTime = 0.02f, timeScale = 1,
          maximumDeltaTime = 1.0f / 3;
    uint64_t frameCount = 0;
    int targetFrameRate = 60;
    bool inFixedStep = false;
    double accumulator = 0;
};

}  // namespace eng
