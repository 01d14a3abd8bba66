// The pointer-input script: when its steps fire, and which steps it refuses.
#include "game/app/InputScript.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using Step = app::InputScript::Step;

// Gives the message of the refusal, or an empty text when the script is accepted; a search for the
// expected words then fails, so a wrongly accepted step shows up as a test failure. Exceptions
// outside the runtime_error family are not caught here and fail the test themselves.
std::string Refusal(const std::string& text) {
    try {
        app::InputScript::FromJsonText(text, "script.json");
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

TEST(InputScript, StepsPlayInFrameOrderWithSecondsRoundedToFrames) {
    app::InputScript s = app::InputScript::Load(SR_TEST_DATA_DIR "/input-scripts/timed-taps.json");
    ASSERT_EQ(s.steps().size(), 4u);
    const int frames[] = {0, 3, 135, 144};  // 2.25 s and 2.4 s at 60 frames per second
    const Step::Action actions[] = {Step::Action::Down, Step::Action::Up, Step::Action::Down,
                                    Step::Action::Up};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(s.steps()[i].frame, frames[i]) << i;
        EXPECT_EQ(s.steps()[i].action, actions[i]) << i;
    }
    EXPECT_FLOAT_EQ(s.steps()[2].position.x, 100.5f);
}

TEST(InputScript, TheLastFrameOfTheCounterIsAccepted) {
    app::InputScript s = app::InputScript::FromJsonText(
        R"([{"frame": 2147483647, "action": "up", "x": 0, "y": 0},
            {"t": 35791394.1, "action": "down", "x": 0, "y": 0}])",
        "script.json");
    ASSERT_EQ(s.steps().size(), 2u);
    // 35791394.1 s times 60 is frame 2147483646, one before the largest signed 32-bit number. That
    // step stands second in the text but fires first, so the loaded steps are in frame order, not
    // in the order written.
    EXPECT_EQ(s.steps()[0].frame, 2147483646);
    EXPECT_EQ(s.steps()[1].frame, 2147483647);
}

// Every step the frame counter cannot hold, or that is not a time at all, is refused with its entry.
TEST(InputScript, OutOfRangeStepsAreRefused) {
    // The large frames would look valid if cut to 32 bits: 4294967296 would become 0. 40000000 s
    // is 2400000000 frames, past 2147483647. A bad "frame" is reported even when a good "t" stands
    // beside it, and 1e39 is a valid double but too large for a float coordinate.
    struct Case {
        const char* step;
        const char* expected;
    } cases[] = {
        {R"({"frame": 2147483648, "action": "up", "x": 0, "y": 0})", "\"frame\""},
        {R"({"frame": 4294967296, "action": "up", "x": 0, "y": 0})", "\"frame\""},
        {R"({"frame": 18446744073709551615, "action": "up", "x": 0, "y": 0})", "\"frame\""},
        {R"({"frame": -1, "action": "up", "x": 0, "y": 0})", "\"frame\""},
        {R"({"frame": -1, "t": 1, "action": "up", "x": 0, "y": 0})", "\"frame\""},
        {R"({"frame": 2.5, "action": "up", "x": 0, "y": 0})", "\"frame\""},
        {R"({"frame": "10", "action": "up", "x": 0, "y": 0})", "\"frame\""},
        {R"({"t": 40000000, "action": "up", "x": 0, "y": 0})", "\"t\""},
        {R"({"t": 1e300, "action": "up", "x": 0, "y": 0})", "\"t\""},
        {R"({"t": -0.5, "action": "up", "x": 0, "y": 0})", "\"t\""},
        {R"({"t": "soon", "action": "up", "x": 0, "y": 0})", "\"t\""},
        {R"({"action": "up", "x": 0, "y": 0})", "expected \"frame\""},
        {R"({"frame": 1, "action": 3, "x": 0, "y": 0})", "expected \"action\" down, move or up"},
        {R"({"frame": 1, "action": "up", "x": 1e39, "y": 0})", "\"x\" and \"y\""},
        {R"({"frame": 1, "action": "up", "x": 0, "y": -1e300})", "\"x\" and \"y\""},
    };
    for (const Case& c : cases) {
        // A valid step goes first, so the refused one is entry 1 and the "/1" in the message
        // proves that the index is really counted.
        std::string error = Refusal(
            std::string("[{\"frame\": 0, \"action\": \"down\", \"x\": 1, \"y\": 1}, ") + c.step + "]");
        EXPECT_NE(error.find("script.json: at /1: "), std::string::npos) << c.step << "\n" << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.step << "\n" << error;
    }
}

}  // namespace
