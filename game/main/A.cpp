#include "game/main/A.h"

#include "engine/core/Ref.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/extensions/ExtensionTypeCast.h"
#include "game/extensions/IO.h"
#include "game/main/GameController.h"
#include "game/main/MB.h"
#include "game/main/ScreenFlow.h"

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
    Screens().Replay(time);
}

void A::SetSprBorder(const std::string& path, eng::Vector4 border) {
    auto number = [](float v) { return ShortestStr(v); };
    // The key is passed twice, once to find the line and once inside the new text, because the
    // whole line is replaced.
    IO::SetMetaLine(path + ".meta", "spriteBorder",
                    "spriteBorder: {x: " + number(border.x) + ", y: " + number(border.y) +
                        ", z: " + number(border.z) + ", w: " + number(border.w) + "}");
}

}  // namespace game
