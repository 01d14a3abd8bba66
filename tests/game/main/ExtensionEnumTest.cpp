#include "game/main/ExtensionEnum.h"

#include <gtest/gtest.h>

namespace {

// The generated tests compare with their own value only; the same value name in two enumerations
// gives one overload each.
TEST(ExtensionEnum, EachTestMatchesOnlyItsValue) {
    EXPECT_TRUE(game::IsPlaying(game::GameState::Playing));
    EXPECT_FALSE(game::IsPlaying(game::GameState::Pause));
    EXPECT_TRUE(game::IsPause(game::GameState::Pause));
    EXPECT_TRUE(game::IsPause(game::UIButtonType::Pause));
    EXPECT_FALSE(game::IsPause(game::UIButtonType::Resume));
    EXPECT_TRUE(game::IsHudPointerOff(game::FollowType::HudPointerOff));
    EXPECT_FALSE(game::IsHudPointer(game::FollowType::HudPointerOff));
}

}  // namespace
