#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Player;
class PlayerMovementController;

/// An ice patch on the track (named "Ice", tagged "Obstacle"). The runner touching it slides (the
/// girl's Slide), the live feed's viewers double and its laughing comments start, and every fan on
/// show boos. It acts once: its collider switches itself off.
class Ice : public eng::Behaviour {
public:
    void Start() override;
    void OnTriggerEnter(eng::Collider& other) override;

    /// Plays the level spawner's goodPs effect (for scene-bound calls).
    void PsBack();

    static void Bind(eng::TypeBuilder<Ice>& t);

protected:
    /// Switches off this object's collider, so the patch or zone acts only once.
    void SwitchOffCollider();
    /// Every fan of the collision rules' Fans list boos.
    static void BooFans();
    /// Reports the runner entering this zone in the event stream.
    void ReportEntry(const char* zone) const;

    eng::Ref<Player> player;
    eng::Ref<PlayerMovementController> PMC;
};

}  // namespace game
