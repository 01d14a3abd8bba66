// The sample gallery's scenes load without errors and do what their captions say.
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "game/level/RoadSample.h"
#include "game/level/SampleCaption.h"
#include "game/level/ScatterSample.h"
#include "game/level/TexLevelSample.h"
#include "tests/game/gameplay/GameWorld.h"

namespace {

class SampleGallery : public gametest::GameWorld {
protected:
    void Load(const std::string& scene) {
        world.LoadSceneNow(scene);
        // Gives the scene's behaviours time to start, build their content and write their status
        // before it is read.
        Frames(3);
        EXPECT_TRUE(errors.empty()) << scene << ": " << (errors.empty() ? "" : errors[0]);
    }
    // Without a caption the status is empty, so a text search in it fails as a normal expectation
    // and no null pointer is followed.
    static std::string Status() {
        auto* c = game::SampleCaption::Find();
        return c ? c->status : "";
    }
};

}  // namespace

TEST_F(SampleGallery, EverySceneLoadsWithoutErrors) {
    for (const char* scene : {"RoadSample", "TexLevelSample", "MeshSample", "ScatterSample", "HoleIoSample",
                              "BlocksBusterSample", "CollectCubesSample"}) {
        Load(scene);
        EXPECT_NE(game::SampleCaption::Find(), nullptr) << scene;
    }
}

TEST_F(SampleGallery, RoadSampleBuildsItsRoadAndATapBuildsAnother) {
    Load("RoadSample");
    auto* road = world.FindObjectOfType<game::RoadSample>();
    ASSERT_NE(road, nullptr);
    EXPECT_NE(Status().find("seed 1: 200 pieces placed"), std::string::npos) << Status();
    // Press and release each get a frame of their own, so the input goes through both states and
    // counts as one tap.
    eng::Input::InjectPointer(true, {100, 100});
    Frames(1);
    eng::Input::InjectPointer(false, {100, 100});
    Frames(1);
    // One tap moves the seed on by exactly one, from 1 to 2, and the new road is complete again.
    EXPECT_EQ(road->seed, 2);
    EXPECT_NE(Status().find("seed 2: 200 pieces placed"), std::string::npos) << Status();
    // A bound too small for the road says so instead of hanging or showing nothing.
    road->maxSteps = 10;
    road->Build();
    EXPECT_NE(Status().find("could be placed within 10 attempts"), std::string::npos) << Status();
}

TEST_F(SampleGallery, TextureSampleReadsEveryLevelAndNamesTheMissingOne) {
    Load("TexLevelSample");
    auto* sample = world.FindObjectOfType<game::TexLevelSample>();
    ASSERT_NE(sample, nullptr);
    // Five levels are found, so the first one that can be reported as missing is level 6.
    EXPECT_EQ(sample->levelCount, 5);
    EXPECT_NE(Status().find("level 6 is not in the texture"), std::string::npos) << Status();
}

TEST_F(SampleGallery, ScatterSampleReportsTheCrowdedPlot) {
    Load("ScatterSample");
    // The scene shows both ways a scatter can end: this plot has room and takes all 40, while the
    // crowded one gives up at its limit of 100000 draws and says so.
    EXPECT_NE(Status().find("the park took 40 of 40"), std::string::npos) << Status();
    EXPECT_NE(Status().find("stopped after 100000 draws"), std::string::npos) << Status();
}
