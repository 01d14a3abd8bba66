#include "game/main/MB.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "game/main/GameController.h"

namespace game {

bool MB::IsStarting() {
    return GameController::State == GameState::Starting;
}
bool MB::IsPlaying() {
    return GameController::State == GameState::Playing;
}
bool MB::IsPause() {
    return GameController::State == GameState::Pause;
}
bool MB::IsLevelCompleted() {
    return GameController::State == GameState::LevelCompleted;
}
bool MB::IsGameOver() {
    return GameController::State == GameState::GameOver;
}
bool MB::IsSettings() {
    return GameController::State == GameState::Settings;
}
bool MB::IsShifting() {
    return GameController::State == GameState::Shifting;
}

bool MB::IsClick() {
    return eng::Input::PointerHeld();
}
bool MB::IsDown() {
    return eng::Input::PointerDown();
}
bool MB::IsUp() {
    return eng::Input::PointerUp();
}
eng::Vector3 MB::MP() {
    eng::Vector3 p = eng::Input::PointerPosition();
    // Drops any depth, so that differences between two pointer positions stay in the screen plane.
    p.z = 0;
    return p;
}
float MB::DT() {
    return eng::Time::deltaTime();
}

int MB::Ticks60(double& carry) {
    // A 1/60 s frame in float is a hair over a 60th: the tolerance keeps it one step, and the carry
    // keeps that hair from ever adding up to a step of its own within days of play.
    carry += double(eng::Time::deltaTime()) * 60.0;
    int n = int(std::floor(carry + 1e-3));
    n = std::clamp(n, 0, 60);
    carry = std::clamp(carry - n, 0.0, 1.0);
    return n;
}

eng::Rigidbody* MB::rb() {
    // An empty reference, at first use or after the body is gone, triggers a new lookup; an object
    // without a body repeats it on every call.
    if (!_rb) _rb = GetComponent<eng::Rigidbody>();
    return _rb.get();
}

void MB::Bind(eng::TypeBuilder<MB>& t) {
    t.field("mp", &MB::mp);
}

}  // namespace game
