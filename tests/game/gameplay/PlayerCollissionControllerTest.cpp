/*
 * Checks which gate of a pair counts as taken, given the pair's name and an x position. GreenDoor
 * is good for x >= 0 and RedDoor for x <= 0, so the centre line is good in both; other names give
 * None.
 */
#include "game/gameplay/PlayerCollissionController.h"

#include <gtest/gtest.h>

using Outcome = game::PlayerCollissionController::GateOutcome;

TEST(GateTaken, TheCentreLineTakesTheGoodGateOfBothPairs) {
    struct Case {
        const char* pair;
        float x;
        Outcome outcome;
    } cases[] = {{"GreenDoor", 0, Outcome::Good},    {"RedDoor", 0, Outcome::Good},
                 {"GreenDoor", 3.3f, Outcome::Good}, {"GreenDoor", -0.01f, Outcome::Bad},
                 {"RedDoor", -3.3f, Outcome::Good},  {"RedDoor", 0.01f, Outcome::Bad},
                 {"Door", 0, Outcome::None},         {"", 2, Outcome::None}};
    for (const Case& c : cases)
        EXPECT_EQ(game::PlayerCollissionController::GateTaken(c.pair, c.x), c.outcome)
            << c.pair << " " << c.x;
}
