#include "game/gameplay/Autoplay.h"

#include <gtest/gtest.h>

using game::Autoplay;

namespace {

// What the runner's body would touch of a hacker at x (its trigger, her radius and the room kept).
Autoplay::Hazard HackerAt(float x) {
    return {29, 31, x - 1.45f, x + 1.45f, true, nullptr};
}

}  // namespace

TEST(AutoplayClearX, PicksTheNearestFreeXWithinTheTrackAndKeepsTheGateSideWhenAsked) {
    const std::vector<Autoplay::Hazard> trioA = {HackerAt(0), HackerAt(2), HackerAt(4)};   // 0, 2, 4
    const std::vector<Autoplay::Hazard> trioE = {HackerAt(0), HackerAt(-2), HackerAt(2)};  // 0, -2, 2
    const std::vector<Autoplay::Hazard> one = {HackerAt(1)};
    struct Case {
        const std::vector<Autoplay::Hazard>* hazards;
        float wanted, sidePenalty, expected;
    } cases[] = {
        {&trioA, -3, 0, -3},        // already clear
        {&trioA, 0, 0, -1.46f},     // the centre line is blocked: the nearest free edge
        {&trioA, 3.3f, 4, -1.46f},  // no room on the right within the keep: the left, whatever the gate
        {&trioE, 3.3f, 4, 3.46f},   // the good gate's spot is blocked: just beside it
        {&trioE, -0.5f, 0, -3.46f}, {&one, 0.3f, 0, -0.46f},  // nearest is across the centre line ...
        {&one, 0.3f, 4, 2.46f},                               // ... unless the gate's side is worth more
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Autoplay::ClearX(c.wanted, *c.hazards, 5, c.sidePenalty), c.expected, 1e-3)
            << c.wanted << " penalty " << c.sidePenalty;
    // Nothing free within the limit: the bot keeps what it wanted.
    const std::vector<Autoplay::Hazard> wall = {{0, 1, -6, 6, true, nullptr}};
    EXPECT_FLOAT_EQ(Autoplay::ClearX(2, wall, 5, 0), 2);
}

TEST(AutoplayThumbAim, AimsForTheNextThingAheadThatItCanSee) {
    // The level's layout: gate pairs at 60 (good gate right) and 120 (good gate left), a strip 90..100.
    const std::vector<Autoplay::Strip> strips = {{90, 100, 0}};
    const std::vector<Autoplay::Gate> gates = {{60, 3.3f}, {120, -3.3f}};
    struct Case {
        float runnerZ, expected;
        const char* why;
    } cases[] = {
        {0, 0, "the first pair is still out of view: the centre line"},
        {25, 3.3f, "the first pair is in view: its good gate"},
        {59.8f, 3.3f, "still before the first pair"},
        {61, 0, "the strip is the next thing: its middle, though the second pair is in view"},
        {95, 0, "on the strip"},
        {100.5f, 0, "the body is still over the strip's end"},
        {101, -3.3f, "off the strip: the second pair's good gate"},
        {121, 0, "nothing ahead: the centre line"},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Autoplay::ThumbAim(c.runnerZ, strips, gates, 40), c.expected) << c.why;
    // A strip with no pair before it is aimed for once it is in view.
    EXPECT_FLOAT_EQ(Autoplay::ThumbAim(55, {{90, 100, 0.5f}}, {}, 40), 0.5f);
    EXPECT_FLOAT_EQ(Autoplay::ThumbAim(45, {{90, 100, 0.5f}}, {}, 40), 0);
}
