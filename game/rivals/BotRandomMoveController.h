#pragma once
#include "game/main/MB.h"

namespace game {

/// Makes a bot wander while the game is playing: legs of a random length in [minTime, maxTime] seconds
/// towards a random heading, eased in at rotSpeed; at rest otherwise. Needs a rigid body.
class BotRandomMoveController : public MB {
public:
    float velocity = 10;
    float rotSpeed = 5;
    float minTime = 1.5f;
    float maxTime = 3;
    /// Current heading (degrees about the vertical axis).
    float curAngle = 0;
    /// Heading of the current leg.
    float angle = 0;
    /// Length of the current leg and the time spent on it (seconds); the first leg has length 0.
    float t = 0;
    float dt = 0;

    void Start() override;
    void Update() override;

    static void Bind(eng::TypeBuilder<BotRandomMoveController>& t);
};

}  // namespace game
