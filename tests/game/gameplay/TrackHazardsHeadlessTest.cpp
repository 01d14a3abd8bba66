// The track's hazards and pickups in whole runs of the real executable: a press to start, then the
// runner keeps to the centre line, where this seed's level puts ice patches, "Budreh" zones, the narrow
// tile and, after the "Travel" gate, travel pickups in her way.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "support/HeadlessRun.h"

using nlohmann::json;

namespace {

class TrackHazards : public testsupport::HeadlessRun {
protected:
    void SetUp() override {
        HeadlessRun::SetUp();
        if (IsSkipped()) return;  // no executable to run (not started by ctest)
        std::ofstream(Path("tap.json")) << R"([{"frame": 20, "action": "down", "x": 270, "y": 300},
            {"frame": 22, "action": "up", "x": 270, "y": 300}])";
        summary = Play("--scene Main --seed 17 --frames 3200 --until-state LevelCompleted --input " +
                       Path("tap.json"));
    }
    std::vector<json> Zone(const std::string& zone, const std::string& action) const {
        std::vector<json> out;
        for (const json& z : Of("zone"))
            if (z["zone"] == zone && z["action"] == action) out.push_back(z);
        return out;
    }
    // The viewer report of a frame, or null.
    json ViewersAt(int frame) const {
        for (const json& v : Of("viewers"))
            if (v["frame"] == frame) return v;
        return nullptr;
    }
    json summary;
};

}  // namespace

TEST_F(TrackHazards, IcePatchesSlideTheRunnerAndDoubleTheViewers) {
    std::vector<json> ice = Zone("Ice", "enter");
    ASSERT_GE(ice.size(), 2u) << "the centre line crosses ice patches at this seed";
    for (const json& e : ice) {
        EXPECT_FALSE(ViewersAt(e["frame"]).is_null()) << "the viewers doubled at " << e.dump();
        EXPECT_LE(std::abs(e["x"].get<float>()), 1) << "only patches on the centre line are touched";
    }
    for (size_t i = 1; i < ice.size(); ++i) EXPECT_NE(ice[i]["z"], ice[i - 1]["z"]) << "each patch acts once";
    EXPECT_EQ(summary["state"], "LevelCompleted") << "a slide holds the runner up but she finishes";
    EXPECT_EQ(summary["errors"], 0);
}

TEST_F(TrackHazards, TheNarrowTileIsEnteredAndLeftOnce) {
    std::vector<json> in = Zone("NarrowTile", "enter"), out = Zone("NarrowTile", "exit");
    ASSERT_EQ(in.size(), 1u);
    ASSERT_EQ(out.size(), 1u);
    // The 10-unit strip at the cautious walk (half the running pace of about 10 units a second) takes
    // about two seconds; at a run it would take one.
    int frames = out[0]["frame"].get<int>() - in[0]["frame"].get<int>();
    EXPECT_GT(frames, 100) << "the strip is crossed at a cautious walk";
    EXPECT_EQ(out[0]["resumes"], in[0]["resumes"]);
}

TEST_F(TrackHazards, TheTravelGateScattersPickupsTheRunnerTakes) {
    // The centre line takes no good gate: the good bot takes this seed's "Travel".
    Play("--scene Main --seed 4 --autoplay good --until-state LevelCompleted");
    int travel = -1;
    for (const json& a : Of("activity"))
        if (a["title"] == "Travel") travel = a["frame"];
    ASSERT_GT(travel, 0) << "this seed's level has a Travel gate";
    std::vector<json> pickups = Of("pickup");
    ASSERT_FALSE(pickups.empty());
    for (const json& p : pickups) {
        EXPECT_GT(p["frame"].get<int>(), travel);
        EXPECT_TRUE(p["item"] == "Hat" || p["item"] == "Chemodan") << p.dump();
    }
}
