#pragma once
#include "engine/core/Behaviour.h"
#include "game/main/GameState.h"

namespace game {

/// The player's settings panel (UI/PlayerPanel): sound, music and vibration, opened by the menu's gear
/// and the pause panel's SETTINGS button, closed by its DONE button. Its first child is the panel,
/// hidden when it wakes. Like the developer panel it stops game time and enters `Settings` while
/// open (so a tap on it starts nothing), and gives back the state and time scale of before.
class PlayerPanel : public eng::Behaviour {
public:
    void Awake() override;
    void Open();
    void Close();
    bool isOpen() const;

    static void Bind(eng::TypeBuilder<PlayerPanel>& t);

private:
    eng::SceneObject* panel() const;
    GameState before_ = GameState::Starting;
    float timeScaleBefore_ = 1;
};

}  // namespace game
