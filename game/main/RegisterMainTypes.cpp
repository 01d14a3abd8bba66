#include "engine/core/Registry.h"
#include "game/GameTypes.h"
#include "game/main/FollowType.h"
#include "game/main/GameController.h"
#include "game/main/GameState.h"
#include "game/main/MB.h"
#include "game/main/UIButtonType.h"

namespace game {

void RegisterMainTypes() {
    auto& r = eng::Registry::Get();
    r.Enum<GameState>({{GameState::Starting, "Starting"},
                       {GameState::Playing, "Playing"},
                       {GameState::Pause, "Pause"},
                       {GameState::LevelCompleted, "LevelCompleted"},
                       {GameState::GameOver, "GameOver"},
                       {GameState::Settings, "Settings"},
                       {GameState::Shifting, "Shifting"}});
    r.Enum<FollowType>({{FollowType::None, "None"},
                        {FollowType::Hud, "Hud"},
                        {FollowType::HudPointer, "HudPointer"},
                        {FollowType::HudPointerOff, "HudPointerOff"},
                        {FollowType::Follow, "Follow"},
                        {FollowType::FollowPointer, "FollowPointer"},
                        {FollowType::FollowPointerOff, "FollowPointerOff"}});
    r.Enum<UIButtonType>({{UIButtonType::Pause, "Pause"},
                          {UIButtonType::Settings, "Settings"},
                          {UIButtonType::Replay, "Replay"},
                          {UIButtonType::Resume, "Resume"},
                          {UIButtonType::Play, "Play"},
                          {UIButtonType::Save, "Save"},
                          {UIButtonType::Done, "Done"},
                          {UIButtonType::Clear, "Clear"}});
    r.Add<MB, eng::Behaviour>("MB");
    r.Add<Singleton<GameController>, MB>("Singleton<GameController>");
    r.Add<GameController, Singleton<GameController>>("GameController");
    r.Enum<Data>({{Data::IsWin, "IsWin"},
                  {Data::Score, "Score"},
                  {Data::Followers, "Followers"},
                  {Data::Best, "Best"},
                  {Data::Level, "Level"},
                  {Data::Diamond, "Diamond"},
                  {Data::Coin, "Coin"},
                  {Data::PlayerName, "PlayerName"},
                  {Data::IsVibration, "IsVibration"},
                  {Data::PlayerSkinIdx, "PlayerSkinIdx"},
                  {Data::LevelIdx, "LevelIdx"},
                  {Data::ShiftLerp, "ShiftLerp"},
                  {Data::Crowd, "Crowd"},
                  {Data::PlayerCol, "PlayerCol"}});
}

}  // namespace game
