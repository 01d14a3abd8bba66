#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The boot scene's starter: starts analytics, waits for its remote configuration (2 seconds at
/// most), hands it to the A/B-test holder and loads "Main".
class Initializer : public eng::Behaviour {
public:
    static constexpr float SecondsToWait = 2.0f;

    void Start() override;
    void Update() override;

    static void Bind(eng::TypeBuilder<Initializer>&) {}

private:
    float timer = 0;
    bool requested_ = false;
};

}  // namespace game
