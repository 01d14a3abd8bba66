#include "game/platform/PlayerPanel.h"

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/main/GameController.h"
#include "game/platform/PlayerSettingsPanel.h"

namespace game {

namespace {

// Every row of switches shows the stored values (the menu's own row and the panel's).
void RefreshSwitches() {
    for (PlayerSettingsPanel* p : eng::FindObjectsOfType<PlayerSettingsPanel>()) p->Refresh();
}

}  // namespace

eng::SceneObject* PlayerPanel::panel() const {
    return transform().childCount() > 0 ? &transform().GetChild(0)->gameObject() : nullptr;
}

void PlayerPanel::Awake() {
    if (eng::SceneObject* p = panel()) p->SetActive(false);
}

bool PlayerPanel::isOpen() const {
    eng::SceneObject* p = panel();
    return p && p->activeSelf();
}

void PlayerPanel::Open() {
    eng::SceneObject* p = panel();
    if (!p || isOpen()) return;
    timeScaleBefore_ = eng::Time::timeScale();
    eng::Time::timeScale(0);
    before_ = GameController::State;
    p->SetActive(true);
    GameController::SetState(GameState::Settings);
    RefreshSwitches();
}

void PlayerPanel::Close() {
    if (!isOpen()) return;
    eng::Time::timeScale(timeScaleBefore_);
    panel()->SetActive(false);
    GameController::SetState(before_);
    RefreshSwitches();
}

void PlayerPanel::Bind(eng::TypeBuilder<PlayerPanel>& t) {
    t.method("Open", &PlayerPanel::Open).method("Close", &PlayerPanel::Close);
}

}  // namespace game
