/*
 * Forwards static calls to the classes that do the work, giving code outside MB a way to game
 * state, scene services, run endings and vibration. State and input questions go to MB, service
 * accessors to each singleton's Instance, and the run endings pass through those accessors.
 * Characters and Player work differently: they search the scene, keep the result in a static
 * reference and search again once that reference is empty.
 */
#include "game/main/A.h"

#include "engine/core/Ref.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/extensions/ExtensionTypeCast.h"
#include "game/extensions/IO.h"
#include "game/gameplay/Player.h"
#include "game/level/CameraController.h"
#include "game/level/LevelSpawner.h"
#include "game/main/CanvasController.h"
#include "game/main/GameController.h"
#include "game/main/GameSettings.h"
#include "game/main/MB.h"
#include "game/platform/Vib.h"
#include "game/platform/Vibrator.h"
#include "game/rivals/BotNames.h"
#include "game/rivals/BotSpawner.h"
#include "game/rivals/Character.h"
#include "game/rivals/EnvSpawner.h"

namespace game {

// From here to DT the answer comes unchanged from MB, so a rule altered there holds for both ways
// of asking.
bool A::IsStarting() {
    return MB::IsStarting();
}
bool A::IsPlaying() {
    return MB::IsPlaying();
}
bool A::IsPause() {
    return MB::IsPause();
}
bool A::IsLevelCompleted() {
    return MB::IsLevelCompleted();
}
bool A::IsGameOver() {
    return MB::IsGameOver();
}
bool A::IsSettings() {
    return MB::IsSettings();
}
bool A::IsShifting() {
    return MB::IsShifting();
}
bool A::IsClick() {
    return MB::IsClick();
}
bool A::IsDown() {
    return MB::IsDown();
}
bool A::IsUp() {
    return MB::IsUp();
}
eng::Vector3 A::MP() {
    return MB::MP();
}
float A::DT() {
    return MB::DT();
}

eng::Vector3 A::G() {
    return eng::Physics::gravity();
}
void A::G(eng::Vector3 gravity) {
    eng::Physics::gravity(gravity);
}

GameController& A::GC() {
    return GameController::Instance();
}
CanvasController& A::CC() {
    return CanvasController::Instance();
}
GameSettings& A::GS() {
    return GameSettings::Instance();
}
CameraController& A::CM() {
    return CameraController::Instance();
}
LevelSpawner& A::LS() {
    return LevelSpawner::Instance();
}
BotSpawner& A::BS() {
    return BotSpawner::Instance();
}
EnvSpawner& A::ES() {
    return EnvSpawner::Instance();
}
std::vector<eng::Ref<Character>>& A::Characters() {
    // Looked up, never made: asking for the records in a scene without contestants (every game over
    // does) must not leave a spawner behind that would outlive the scene and hide the next one's.
    static eng::Ref<BotSpawner> spawner;
    // The list is returned by reference, so the empty one needs static storage too. It is shared
    // by all callers that find no spawner.
    static std::vector<eng::Ref<Character>> none;
    if (!spawner) spawner = eng::FindObjectOfType<BotSpawner>();
    if (!spawner) {
        // Callers can change the list they are given, so entries added to the shared one are
        // dropped before it is handed out again.
        none.clear();
        return none;
    }
    return spawner->characters;
}
const std::vector<std::string>& A::Names() {
    return BotNames();
}

game::Player* A::Player() {
    static eng::Ref<game::Player> _Player;
    // Once the cached player is destroyed the reference tests false and the search runs again. In
    // a scene without a player that means a search on every call.
    if (!_Player) _Player = eng::FindObjectOfType<game::Player>();
    return _Player.get();
}

eng::Camera* A::Cam() {
    return eng::Camera::main();
}

game::FollowType A::FollowType() {
    return GC().followType;
}

void A::GameOver(bool isComplete) {
    GC().GameOver(isComplete);
}
void A::GameOver(bool isComplete, const LeaderBoardDatas& datas) {
    GC().GameOver(isComplete, datas);
}
void A::LevelCompleted() {
    GC().LevelCompleted();
}
void A::LevelCompleted(const LeaderBoardDatas& datas) {
    GC().LevelCompleted(datas);
}
void A::Replay(float time) {
    // Unlike the other run endings, this goes to the canvas controller and not to the game
    // controller.
    CC().Replay(time);
}

void A::SetSprBorder(const std::string& path, eng::Vector4 border) {
    auto number = [](float v) { return ShortestStr(v); };
    // The key is passed twice, once to find the line and once inside the new text, because the
    // whole line is replaced.
    IO::SetMetaLine(path + ".meta", "spriteBorder",
                    "spriteBorder: {x: " + number(border.x) + ", y: " + number(border.y) +
                        ", z: " + number(border.z) + ", w: " + number(border.w) + "}");
}

// A plain number such as Vibrate(20) picks this overload, since an integer does not convert
// implicitly to the scoped enum Vib.
void A::Vibrate(int64_t ms) {
    Vibrator::Vibrate(ms);
}

void A::Vibrate(Vib v) {
    // The setting is read on each call, so switching it takes effect from the next vibration on.
    if (!GameController::IsVibration) return;
    // There is no default case, so a value added to Vib stays silent until it gets a case here.
    switch (v) {
        case Vib::Success:
            Vibrator::Pattern({20, 20});
            break;
        case Vib::Warning:
            Vibrator::Pattern({10, 10});
            break;
        case Vib::Error:
            Vibrator::Pattern({20, 20, 20});
            break;
        case Vib::Light:
            // The last three kinds are single pulses that differ only in length: 10, 15 and 20
            // milliseconds. The first three play patterns instead.
            Vibrator::Vibrate(10);
            break;
        case Vib::Medium:
            Vibrator::Vibrate(15);
            break;
        case Vib::Heavy:
            Vibrator::Vibrate(20);
            break;
    }
}

}  // namespace game
