#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Starts the social SDK when created and signals the app's activation once it is ready; while the
/// SDK's own screens cover the game, time stands still.
class SocialSdkInitializer : public eng::Behaviour {
public:
    void Awake() override;
    /// The SDK finished initialising (successfully or not).
    static void InitCallback();
    /// Time scale 1 when the game is shown again, 0 while it is covered.
    static void OnHideGame(bool isGameShown);

    static void Bind(eng::TypeBuilder<SocialSdkInitializer>&) {}
};

}  // namespace game
