#include "game/level/LevelSpawner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/render/TextMesh.h"
#include "game/gameplay/PickAbleClothes.h"
#include "game/gameplay/Player.h"
#include "game/main/ExtensionData.h"
#include "game/social/Crowd.h"
#include "game/social/ReactionPick.h"
#include "tests/game/gameplay/GameWorld.h"

using game::LevelSpawner;

// A draw that differs from the previous index is used as it is. A repeat steps down by one, so 7
// after 7 gives 6, but 5 after 5 goes up to 6. With -1 as the previous index nothing is excluded,
// as for a first gate.
TEST(NextGateIndex, NeverRepeatsThePreviousTemplate) {
    struct Case {
        int draw, previous, used;
    } cases[] = {{5, 5, 6}, {7, 7, 6}, {9, 9, 8}, {6, 6, 5}, {8, 5, 8}, {5, -1, 5}};
    for (const Case& c : cases) EXPECT_EQ(LevelSpawner::NextGateIndex(c.draw, c.previous), c.used);
}

// The first step comes one later than the others: indices 0 to 6 give 1, then 7 to 12 give 2, 13
// to 18 give 3, and 19 starts 4.
TEST(GetCrowdNumber, GrowsEverySixCrowds) {
    int expected[] = {1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4};
    for (int i = 0; i < 24; ++i) EXPECT_EQ(LevelSpawner::GetCrowdNumber(i), expected[i]) << i;
}

namespace {

// Offers two ways to get a level, and lookups that see only a spawner's direct children.
class Build : public gametest::GameWorld {
protected:
    // Builds the level with the real templates from a seed (the World template, as the scene has it).
    LevelSpawner& BuildLevel(uint64_t seed) {
        // Seeded before the template is instantiated, so every draw of the build comes from this
        // seed.
        eng::Random::InitState(seed);
        eng::SceneObject& root = eng::Instantiate(eng::Resources::Require("Level/World"));
        // Switched off before the first frame, so the body can't fall while the level is being
        // built.
        root.GetComponentInChildren<eng::Rigidbody>()->useGravity(false);
        Frames(2);  // the spawner loads its templates, the game controller (made on demand) builds the level
        return *root.GetComponentInChildren<LevelSpawner>();
    }
    // A further spawner built from a seed (the game controller builds only the scene's one).
    static LevelSpawner& Fresh(uint64_t seed) {
        // Unlike in BuildLevel, Init is called by hand here, so the level is there on return
        // without running a frame.
        eng::Random::InitState(seed);
        LevelSpawner& ls = eng::SceneObject::Create("Spawner").AddComponent<LevelSpawner>();
        ls.Init();
        return ls;
    }
    // Destroyed objects can stay in the child list until the frame ends, so those pending are left
    // out. The result keeps the child order, which some tests rely on.
    static std::vector<eng::Transform*> Named(LevelSpawner& ls, const std::string& name) {
        std::vector<eng::Transform*> out;
        for (eng::Transform* c : ls.transform().children())
            if (c->gameObject().name() == name && !c->gameObject().destroyPending()) out.push_back(c);
        return out;
    }
    // Keeps the order given, so comparing with a list checks the sequence as well as the places.
    static std::vector<float> Zs(const std::vector<eng::Transform*>& ts) {
        std::vector<float> z;
        for (eng::Transform* t : ts) z.push_back(t->position().z);
        return z;
    }
};

}  // namespace

TEST_F(Build, TilesPatchesAndZonesStandAtTheirFixedPlaces) {
    LevelSpawner& ls = BuildLevel(1);
    // Where the next tile would go: the last stands at 205, and 205 + 30 = 235.
    EXPECT_EQ(ls.TileSpawn, 235) << "the last tile ends at the finish spot";
    // Tiles of this kind stand 30 apart, except around the narrow one at 95, which is 20 from each
    // neighbour: 75, 95, 115.
    EXPECT_EQ(Zs(Named(ls, "TIlePrefab")), (std::vector<float>{-15, 15, 45, 75, 115, 145, 175, 205}));
    EXPECT_EQ(Zs(Named(ls, "TileNarrow")), (std::vector<float>{95}));
    // No patch stands between 80 and 130, the stretch around the narrow tile.
    EXPECT_EQ(Zs(Named(ls, "Ice")), (std::vector<float>{20, 50, 80, 130, 160, 190}));
    EXPECT_EQ(Zs(Named(ls, "BudrehZone")), (std::vector<float>{35, 70, 105, 140, 195}));
    for (eng::Transform* t : Named(ls, "Ice")) {
        EXPECT_EQ(t->position().y, 0.51f);
        // The x is random, so only its rule is checked: a whole number from -6 to 6.
        EXPECT_EQ(t->position().x, std::round(t->position().x));
        EXPECT_LE(std::fabs(t->position().x), 6);
    }
    EXPECT_EQ(Named(ls, "Crowd").size(), 48u);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Build, GatePairsNameTheirGoodSideAndNeverRepeatATemplate) {
    BuildLevel(1);
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        LevelSpawner& ls = Fresh(seed);
        std::vector<eng::Transform*> gates;
        // A pair is found by the name of its good side, since the build gives it that name in
        // place of its template's.
        for (eng::Transform* c : ls.transform().children())
            if (c->gameObject().name() == "GreenDoor" || c->gameObject().name() == "RedDoor")
                gates.push_back(c);
        ASSERT_EQ(gates.size(), 3u);
        std::string previousTitle;
        for (size_t i = 0; i < gates.size(); ++i) {
            EXPECT_EQ(gates[i]->position().z, 60.0f + 60 * i);
            // Child 0 of the inner group is the good gate and child 1 the bad one, its mirror
            // image. A RedDoor has the good gate at -3.3 and the bad one at 3.3; a GreenDoor has
            // them the other way round.
            float goodX = gates[i]->GetChild(0)->GetChild(0)->position().x;
            EXPECT_EQ(goodX, gates[i]->gameObject().name() == "RedDoor" ? -3.3f : 3.3f);
            EXPECT_EQ(gates[i]->GetChild(0)->GetChild(1)->position().x, -goodX);
            // The pair's own name no longer tells which template it came from, so the title on its
            // good gate identifies it.
            std::string title = gates[i]
                                    ->GetChild(0)
                                    ->GetChild(0)
                                    ->GetChild(0)
                                    ->GetChild(0)
                                    ->gameObject()
                                    .GetComponent<eng::TextMesh>()
                                    ->text;
            // Only neighbours are compared; a template may come back after a different one.
            EXPECT_NE(title, previousTitle) << "seed " << seed << ": the same gate template twice in a row";
            previousTitle = title;
        }
        // Loops over a copy of the child list, so destroying the children can't disturb the
        // iteration.
        for (eng::Transform* c : std::vector<eng::Transform*>(ls.transform().children()))
            eng::Destroy(c->gameObject());
        Frames(1);
    }
}

TEST_F(Build, EachHackerSlotIsOneWalkingOrThreeStandingHackers) {
    // Counts the standing patterns met over all seeds, keyed by their x values in child order.
    std::map<std::vector<float>, int> patterns;
    BuildLevel(1);
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        LevelSpawner& ls = Fresh(seed);
        for (float z : {30.0f, 85.0f, 150.0f, 210.0f}) {
            std::vector<float> walking, standing;
            for (eng::Transform* c : ls.transform().children()) {
                // Exact comparison works because the slots are whole numbers, which a float holds
                // exactly.
                if (c->position().z != z) continue;
                if (c->gameObject().name() == "WalkingHacker") walking.push_back(c->position().x);
                if (c->gameObject().name() == "StandingHacker") standing.push_back(c->position().x);
            }
            // A slot must be one or the other: a lone walker at x 0, or three standing and no
            // walker. A mixture or an empty slot fails both.
            bool one = walking == std::vector<float>{0} && standing.empty();
            bool three = walking.empty() && standing.size() == 3;
            EXPECT_TRUE(one || three) << "seed " << seed << " z " << z;
            if (three) patterns[standing]++;
        }
        for (eng::Transform* c : std::vector<eng::Transform*>(ls.transform().children()))
            eng::Destroy(c->gameObject());
        Frames(1);
    }
    // Each pattern met must equal one of the five known ones, in order. It is not required that
    // all five turn up.
    for (const auto& [xs, count] : patterns) {
        bool known = false;
        for (int h = 0; h < 5; ++h) {
            auto p = game::HackerPattern(game::HackerX(h));
            known |= xs == std::vector<float>(p.begin(), p.end());
        }
        EXPECT_TRUE(known) << xs[0] << "," << xs[1] << "," << xs[2];
    }
}

TEST_F(Build, EachCrowdGetsTheFanCountOfItsPlaceInTheRow) {
    LevelSpawner& ls = BuildLevel(2);
    std::vector<eng::Transform*> crowds = Named(ls, "Crowd");
    ASSERT_EQ(crowds.size(), 48u);
    std::map<std::pair<float, float>, int> perRowSide;  // (x, y) -> crowds seen there
    for (eng::Transform* t : crowds) {
        eng::Vector3 p = t->localPosition();
        auto* crowd = t->gameObject().GetComponent<game::Crowd>();
        ASSERT_NE(crowd, nullptr);
        // Index within its row: even on the right (x > 0), odd on the left, two per 20 units.
        int i = int(std::lround(p.z / 20)) * 2 + (p.x > 0 ? 0 : 1);
        // At z 60 the right-hand crowd has index 3 * 2 + 0 = 6 and a count of 1; the left-hand one
        // has index 7 and already a count of 2.
        EXPECT_EQ(crowd->NumberOfFan, LevelSpawner::GetCrowdNumber(i)) << p.x << " " << p.y << " " << p.z;
        ++perRowSide[{p.x, p.y}];
    }
    // Four lines of twelve make the 48 crowds. The outer pair stands higher, at y 2, and each row
    // has 2 * 12 = 24 crowds.
    EXPECT_EQ(perRowSide, (std::map<std::pair<float, float>, int>{
                              {{-11, 2}, 12}, {{-9, 0}, 12}, {{9, 0}, 12}, {{11, 2}, 12}}));
}

TEST_F(Build, WithTheCrowdSwitchOffNoCrowdsAreBuilt) {
    game::ExtensionData::Set(game::Data::Crowd, false);
    LevelSpawner& ls = BuildLevel(3);
    EXPECT_TRUE(Named(ls, "Crowd").empty());
    // The switch affects the crowds alone; the eight tiles are still laid.
    EXPECT_EQ(Named(ls, "TIlePrefab").size(), 8u);
}

TEST_F(Build, WhatTheRunnerLeaves23UnitsBehindIsRemovedExceptTheLastChild) {
    LevelSpawner& ls = BuildLevel(5);
    game::Player* player = eng::FindObjectOfType<game::Player>();
    // At z 300 the limit lies at 300 - 23 = 277, beyond everything this build has placed.
    player->transform().position({0, 0.5f, 300});
    Frames(2);
    ASSERT_EQ(ls.transform().childCount(), 1) << "only the last child is never examined";
    player->transform().position({0, 0.5f, 0});
}

TEST_F(Build, TheBuildPlacesNoClothesAndNoCollectables) {
    LevelSpawner& ls = BuildLevel(7);
    EXPECT_TRUE(Named(ls, "Clothes").empty());
    EXPECT_TRUE(Named(ls, "Good").empty());
    // Still the starting value: each pickup would have moved it on by 33.
    EXPECT_EQ(ls.ClothesSpawn, 35);
}

TEST_F(Build, SpawnClothesPlacesThreePickupsPreviewingDifferentOutfits) {
    BuildLevel(1);
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        eng::Random::InitState(seed);
        LevelSpawner& ls = eng::SceneObject::Create("Spawner").AddComponent<LevelSpawner>();
        ls.SpawnClothes();
        std::vector<eng::Transform*> clothes = Named(ls, "Clothes");
        ASSERT_EQ(clothes.size(), 3u);
        // Three steps of 33 from 35 give 35, 68 and 101, and leave ClothesSpawn at 134 for a next
        // call.
        EXPECT_EQ(Zs(clothes), (std::vector<float>{35, 68, 101}));
        EXPECT_EQ(ls.ClothesSpawn, 134);
        // A set drops duplicates, so three entries mean three different outfits, drawn from
        // indices 1 to 4. Index 0 is never previewed.
        std::set<int> indices;
        for (eng::Transform* t : clothes) {
            EXPECT_EQ(t->position().y, 0.51f);
            EXPECT_EQ(t->position().x, std::round(t->position().x));
            EXPECT_LE(std::fabs(t->position().x), 6);
            int index = t->gameObject().GetComponent<game::PickAbleClothes>()->GetCurrentClothesIndex();
            EXPECT_GE(index, 1);
            EXPECT_LE(index, 4);
            indices.insert(index);
        }
        EXPECT_EQ(indices.size(), 3u) << "seed " << seed << ": each pickup a different outfit";
        // The pickups are children and go with their spawner. The next seed gets a new spawner,
        // whose ClothesSpawn starts at 35 again.
        eng::Destroy(ls.gameObject());
        Frames(1);
    }
}

TEST_F(Build, CreateCollectablePutsFourLinesOfThreeGoodCopies) {
    eng::SceneObject& good = eng::SceneObject::Create("Coin");
    LevelSpawner& ls = eng::SceneObject::Create("Spawner").AddComponent<LevelSpawner>();
    ls.GoodCollectable = &good;
    // For each line, the z of its first copy and the range its random x must stay in.
    struct Line {
        float z, minX, maxX;
    } lines[] = {{10, 1, 3}, {15, -3, -1}, {20, -2, 2}, {25, -3, 3}};
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        eng::Random::InitState(seed);
        ls.CreateCollectable();
        std::vector<eng::Transform*> goods = Named(ls, "Good");
        ASSERT_EQ(goods.size(), 12u);
        for (size_t i = 0; i < goods.size(); ++i) {
            const Line& line = lines[i / 3];
            eng::Vector3 p = goods[i]->position();
            EXPECT_EQ(p.z, line.z + float(i % 3));
            EXPECT_EQ(p.y, 1.5f);
            // The integer division finds the line's first copy: for 7 it is 7 / 3 * 3 = 6.
            EXPECT_EQ(p.x, goods[i / 3 * 3]->position().x) << "one x per line";
            EXPECT_EQ(p.x, std::round(p.x));
            EXPECT_GE(p.x, line.minX);
            EXPECT_LE(p.x, line.maxX);
        }
        // BX is left holding the x drawn for the last line.
        EXPECT_EQ(float(ls.BX), goods.back()->position().x);
        // The same spawner serves every seed, so its copies are cleared away or the next count
        // would not be 12.
        for (eng::Transform* t : goods) eng::Destroy(t->gameObject());
        Frames(1);
    }
}

TEST_F(Build, TheGatesEmojiSizesFollowTheRunsSeed) {
    // The size draw of every gate's emoji, nearest gate first: the first bad one used to draw before the
    // feed seeded its generator, so it had the same size whatever the seed.
    auto sizes = [this](uint64_t seed) {
        LevelSpawner& ls = Fresh(seed);
        Frames(1);  // the emoji start and draw their sizes
        std::vector<game::ReactionPick*> picks =
            ls.gameObject().GetComponentsInChildren<game::ReactionPick>(true);
        std::sort(picks.begin(), picks.end(), [](game::ReactionPick* a, game::ReactionPick* b) {
            return a->transform().position().z < b->transform().position().z ||
                   (a->transform().position().z == b->transform().position().z &&
                    a->gameObject().name() < b->gameObject().name());
        });
        std::vector<int> out;
        for (game::ReactionPick* p : picks) out.push_back(p->SizeRnd);
        eng::Destroy(ls.gameObject());
        Frames(1);
        return out;
    };
    eng::Destroy(BuildLevel(99).transform().root().gameObject());  // the controller builds only this one
    Frames(1);
    const std::vector<int> one = sizes(1), two = sizes(2), oneAgain = sizes(1);
    ASSERT_EQ(one.size(), 6u) << "three gates, a good and a bad emoji each";
    EXPECT_EQ(one, oneAgain) << "the same seed, the same sizes";
    EXPECT_NE(one[0], two[0]) << "the first bad emoji's size follows the seed";
    EXPECT_NE(one, two);
}

TEST_F(Build, GetLevelIdxFollowsTheLevelThenTheStoredIndex) {
    LevelSpawner& ls = eng::SceneObject::Create("Spawner").AddComponent<LevelSpawner>();
    struct Case {
        int count, level, stored;
        bool won;
        int result;  // -1: any index other than `avoid`
        int avoid;
    } cases[] = {
        {3, 2, 2, true, 1, 0},     // within the records: Level - 1, the store untouched
        {3, 3, -1, false, 2, 0},   // the last record
        {3, 5, 1, false, 1, 0},    // past them: the stored index while the last level was lost
        {3, 5, -1, false, -1, 2},  // unset: a new index, not count - 1
        {3, 5, 2, true, -1, 2},    // won: a new index, not the stored one
        {1, 5, -1, false, 0, -1},  // fewer than two records: 0
        {0, 5, 4, true, 0, -1},
    };
    for (const Case& c : cases) {
        for (uint64_t seed = 1; seed <= 8; ++seed) {
            eng::Random::InitState(seed);
            // Only the number of records matters to the choice, so empty ones will do.
            ls.levels.assign(size_t(c.count), game::Level{});
            game::GameController::Level = c.level;
            game::ExtensionData::Set(game::Data::LevelIdx, game::DataValue(c.stored));
            game::ExtensionData::Set(game::Data::IsWin, game::DataValue(c.won));
            int got = ls.GetLevelIdx();
            int stored = game::ExtensionData::Get<int>(game::Data::LevelIdx);
            if (c.result >= 0) {
                EXPECT_EQ(got, c.result) << c.count << " " << c.level << " " << c.stored;
            } else {
                // The index is random here, so eight seeds check only that it is valid and is not
                // the one to avoid.
                EXPECT_NE(got, c.avoid);
                EXPECT_GE(got, 0);
                EXPECT_LT(got, c.count);
            }
            // With 3 records, level 3 leaves the store as it was, while level 5 writes the
            // returned index there.
            EXPECT_EQ(stored, c.count >= c.level ? c.stored : got) << "persisted only past the records";
        }
    }
    // The level is static, so it is put back to 1 for the tests that run after this one.
    game::GameController::Level = 1;
}
