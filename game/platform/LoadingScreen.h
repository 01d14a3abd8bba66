#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

/// Pulses the boot scene's loading text: its alpha follows a triangle wave of game time (0 at 0 s,
/// 1 at 1 s, 0 at 2 s, ...).
class LoadingScreen : public eng::Behaviour {
public:
    void Awake() override;
    void Update() override;

    static void Bind(eng::TypeBuilder<LoadingScreen>&) {}

private:
    eng::Ref<eng::Text> loadingText;
};

}  // namespace game
