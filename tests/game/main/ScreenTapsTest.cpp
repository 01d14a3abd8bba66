// Taps on the real screens, through the headless executable: a tap presses a button or starts the run,
// never both.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/HeadlessRun.h"

namespace {

class ScreenTaps : public testsupport::HeadlessRun {
protected:
    std::vector<std::string> States() const {
        std::vector<std::string> out;
        for (const nlohmann::json& e : Of("state")) out.push_back(e["state"].get<std::string>());
        return out;
    }
};

}  // namespace

TEST_F(ScreenTaps, ATapInTheMenuWherePauseWillBeStartsTheRunAndPausesNothing) {
    // The top-left corner: empty in the menu, the HUD's pause button once the run shows it.
    std::ofstream(Path("tap.json")) << R"([{"frame": 40, "action": "down", "x": 50, "y": 900},
                                          {"frame": 44, "action": "up", "x": 50, "y": 900}])";
    Play("--scene Main --seed 1 --frames 120 --input " + Path("tap.json"));
    EXPECT_EQ(States(), (std::vector<std::string>{"Starting", "Playing"}));
    // The same place pressed again, now that the run is on, is the pause button.
    std::ofstream(Path("tap.json")) << R"([{"frame": 40, "action": "down", "x": 270, "y": 300},
                                          {"frame": 42, "action": "up", "x": 270, "y": 300},
                                          {"frame": 80, "action": "down", "x": 50, "y": 900},
                                          {"frame": 82, "action": "up", "x": 50, "y": 900}])";
    Play("--scene Main --seed 1 --frames 120 --input " + Path("tap.json"));
    EXPECT_EQ(States(), (std::vector<std::string>{"Starting", "Playing", "Pause"}));
}
