/*
 * Checks which preview a clothes pickup shows for its index and what the runner's touch then does.
 * The index selects the one active object in clothes, and the touch passes it on to the girl as
 * her model. It therefore has to be set before the runner arrives, either by
 * SetCurrentClothesIndex or by the scene data. The viewers double even when the girl already wears
 * the outfit.
 */
#include "game/gameplay/PickAbleClothes.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "engine/core/SceneFile.h"
#include "tests/game/gameplay/TrackWorld.h"

namespace {

class Clothes : public gametest::TrackWorld {
protected:
    // Gives one flag per preview in list order, so a comparison also catches a second preview left
    // active.
    std::vector<bool> Shown(game::PickAbleClothes& c) {
        std::vector<bool> out;
        for (auto& p : c.clothes) out.push_back(p->activeSelf());
        return out;
    }
    game::PickAbleClothes& Pickup() {
        eng::SceneObject& o =
            eng::Instantiate(eng::Resources::Require("Clothes"), {0, 0.51f, 0}, eng::Quaternion::identity());
        return *o.GetComponent<game::PickAbleClothes>();
    }
};

}  // namespace

TEST_F(Clothes, SetCurrentClothesIndexIgnoresOutOfRangeAndCurrentIndices) {
    game::PickAbleClothes& c = Pickup();
    ASSERT_EQ(c.clothes.size(), 5u) << "one preview per girl model";
    EXPECT_EQ(Shown(c), (std::vector<bool>{true, false, false, false, false}));
    // The rows run on one pickup and build on each other: asking for 5 keeps 0 at first, but keeps
    // 4 once 4 has been chosen. With five previews the valid range is 0 to 4.
    struct Case {
        int index, current;
        std::vector<bool> shown;
    } cases[] = {
        {-1, 0, {true, false, false, false, false}}, {5, 0, {true, false, false, false, false}},
        {0, 0, {true, false, false, false, false}},  {3, 3, {false, false, false, true, false}},
        {3, 3, {false, false, false, true, false}},  {4, 4, {false, false, false, false, true}},
        {5, 4, {false, false, false, false, true}},  {0, 0, {true, false, false, false, false}},
    };
    for (const Case& k : cases) {
        c.SetCurrentClothesIndex(k.index);
        EXPECT_EQ(c.GetCurrentClothesIndex(), k.current) << k.index;
        EXPECT_EQ(Shown(c), k.shown) << k.index;
    }
}

TEST_F(Clothes, TakingOnePutsTheGirlInThatOutfitWithASpinAndDoublesTheViewers) {
    game::PickAbleClothes& c = Pickup();
    c.SetCurrentClothesIndex(2);
    // The Ref turns false once the pickup is destroyed, so it can still be asked after the touch,
    // when c must no longer be used.
    eng::Ref<game::PickAbleClothes> taken(&c);
    Frames(1);
    MoveRunner({0, 0.5f, 0});
    EXPECT_EQ(girl->currentModelIndex(), 2);
    EXPECT_EQ(comm->watchCounter, 200);
    EXPECT_FALSE(taken) << "a clothes pickup is taken once";
    EXPECT_NE(girl->transform().localEulerAngles().y, 0) << "spinning";
    Seconds(0.6f);
    EXPECT_NEAR(girl->transform().localEulerAngles().y, 0, 1e-3) << "a full turn ends facing forward";
}

TEST_F(Clothes, TheOutfitAlreadyWornIsLoggedAndStillDoublesTheViewers) {
    // A new pickup has index 0 and the girl starts in model 0, so this touch offers her what she
    // already wears.
    Pickup();
    Frames(1);
    MoveRunner({0, 0.5f, 0});
    EXPECT_EQ(girl->currentModelIndex(), 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "model index: 0 out of range");
    EXPECT_EQ(comm->watchCounter, 200);
}

TEST_F(Clothes, APickupPlacedInASceneWithAnIndexPreviewsAndGivesThatOutfit) {
    const char* scene = R"({"objects": [{"name": "Placed", "template": "Clothes", "p": [0, 0.51, 0],
        "components": [{"type": "PickAbleClothes", "currentClothesIndex": 3}]}]})";
    eng::SceneFile::BuildScene(eng::SceneFile::Parse(scene, "placed.json"), "placed.json", world);
    eng::SceneObject* placed = world.Find("Placed");
    ASSERT_NE(placed, nullptr);
    game::PickAbleClothes& c = *placed->GetComponent<game::PickAbleClothes>();
    // No frame has run yet, so the index from the scene data must already show in the previews
    // when BuildScene returns.
    EXPECT_EQ(Shown(c), (std::vector<bool>{false, false, false, true, false}));
    Frames(1);
    MoveRunner({0, 0.5f, 0});
    EXPECT_EQ(girl->currentModelIndex(), 3);
}
