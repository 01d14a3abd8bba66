#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/extensions/AToolkit.h"
#include "game/main/FollowType.h"

namespace eng {
class Camera;
}

namespace game {

class GameController;
class CanvasController;
class CameraController;
class LevelSpawner;
class Player;
enum class Vib : int32_t;

/// The static facade: state predicates and pointer shortcuts for code that does not derive from MB,
/// accessors of the scene services and run-ending shortcuts. The general helpers (Start(n), Format,
/// TimeStr, list and lookup helpers) come from AToolkit.
struct A : AToolkit {
    // Same definitions as MB's.
    static bool IsStarting();
    static bool IsPlaying();
    static bool IsPause();
    static bool IsLevelCompleted();
    static bool IsGameOver();
    static bool IsSettings();
    static bool IsShifting();
    static bool IsClick();
    static bool IsDown();
    static bool IsUp();
    static eng::Vector3 MP();
    static float DT();

    /// The physics world's gravity (units/s²); setting it changes gravity for the whole scene.
    static eng::Vector3 G();
    static void G(eng::Vector3 gravity);

    /// Singleton<GameController>::Instance().
    static GameController& GC();
    /// Singleton<CanvasController>::Instance().
    static CanvasController& CC();
    /// Singleton<CameraController>::Instance().
    static CameraController& CM();
    /// Singleton<LevelSpawner>::Instance().
    static LevelSpawner& LS();
    /// The scene's player: cached while it lives, else the first Player in the loaded scenes (so a
    /// reload yields the new scene's); nullptr when there is none.
    static game::Player* Player();
    /// The scene's main camera, or nullptr.
    static eng::Camera* Cam();
    /// GC().followType.
    static game::FollowType FollowType();

    /// Ends the run as a game over (GameController::GameOver).
    static void GameOver(bool isComplete);
    /// Ends the run as a completed level (GameController::LevelCompleted).
    static void LevelCompleted();
    /// Reloads "Main" after `time` seconds of game time (CanvasController::Replay).
    static void Replay(float time);

    /// Vibrates for ms milliseconds, whatever the stored setting.
    static void Vibrate(int64_t ms);
    /// Haptic feedback of kind v, only while GameController::IsVibration is on.
    static void Vibrate(Vib v);
};

}  // namespace game
