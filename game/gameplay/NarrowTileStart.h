#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Player;
class PlayerMovementController;

/// The narrow tile's trigger volume: while the runner is on the strip she walks cautiously at speed
/// 25; when she leaves it she goes back to what she was doing (walking after the Tik Tok dance or a
/// cautious walk) at speed 50.
class NarrowTileStart : public eng::Behaviour {
public:
    /// The animation that was running when the runner entered.
    std::string lastAnimationName;

    /// Speeds on and after the strip.
    static constexpr float kCautiousSpeed = 25, kNormalSpeed = 50;

    void Start() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;

    static void Bind(eng::TypeBuilder<NarrowTileStart>& t);

private:
    void Report(const char* action) const;

    eng::Ref<Player> player;
    eng::Ref<PlayerMovementController> PMC;
};

}  // namespace game
