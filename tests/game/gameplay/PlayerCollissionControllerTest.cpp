#include "game/gameplay/PlayerCollissionController.h"

#include <gtest/gtest.h>

using Outcome = game::PlayerCollissionController::GateOutcome;

TEST(GateTaken, EachSideTakesItsGate) {
    struct Case {
        const char* pair;
        float x;
        Outcome outcome;
    } cases[] = {{"GreenDoor", 3.3f, Outcome::Good}, {"GreenDoor", -3.3f, Outcome::Bad},
                 {"RedDoor", -3.3f, Outcome::Good},  {"RedDoor", 3.3f, Outcome::Bad},
                 {"GreenDoor", 7, Outcome::Good},    {"RedDoor", -7, Outcome::Good},
                 {"Door", 0, Outcome::None},         {"", 2, Outcome::None}};
    for (const Case& c : cases)
        EXPECT_EQ(game::PlayerCollissionController::GateTaken(c.pair, c.x), c.outcome)
            << c.pair << " " << c.x;
}

TEST(GateTaken, TheDividerIsTheBadGateOfBothKindsOfPair) {
    // A runner whose body touches the post between the gates (|x| < 0.65) has not chosen.
    struct Case {
        const char* pair;
        float x;
        Outcome outcome;
    } cases[] = {
        {"GreenDoor", 0, Outcome::Bad},      {"RedDoor", 0, Outcome::Bad},  // never steering
        {"GreenDoor", 0.64f, Outcome::Bad},  {"RedDoor", -0.64f, Outcome::Bad},
        {"GreenDoor", -0.64f, Outcome::Bad}, {"RedDoor", 0.64f, Outcome::Bad},
        {"GreenDoor", 0.65f, Outcome::Good}, {"RedDoor", -0.65f, Outcome::Good},  // clear of the post
        {"GreenDoor", -0.65f, Outcome::Bad}, {"RedDoor", 0.65f, Outcome::Bad},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::PlayerCollissionController::GateTaken(c.pair, c.x), c.outcome)
            << c.pair << " " << c.x;
}
