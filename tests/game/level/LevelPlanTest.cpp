#include "game/level/LevelPlan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/core/SceneFile.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/gameplay/PickAbleClothes.h"
#include "game/gameplay/PlayerMovementController.h"
#include "game/level/LevelSpawner.h"
#include "game/main/ExtensionData.h"
#include "tests/game/gameplay/GameWorld.h"

using game::Level;
using game::LevelPlan;
using game::LevelSpawner;

namespace {

std::string PlanError(const std::string& text) {
    try {
        LevelPlan::Parse(eng::SceneFile::Parse(text, "plan.json"), "plan.json");
    } catch (const eng::SceneFileError& e) {
        return e.what();
    }
    return "(read)";
}

}  // namespace

TEST(LevelPlanLoader, EachFaultIsOneMessageNamingTheFileAndThePlace) {
    struct Case {
        const char* plan;
        const char* message;  // the start of the message
    } cases[] = {
        {R"([])", "plan.json: at /: expected an object, got array"},
        {R"({"themes": {}})", "plan.json: at /: a level plan needs \"levels\""},
        {R"({"levels": []})", "plan.json: at /levels: expected at least one level"},
        {R"({"levels": [{}], "extra": 1})",
         "plan.json: at /extra: unknown key (known: themes, after, levels)"},
        {R"({"levels": [{"tile": 8}]})",
         "plan.json: at /levels/0/tile: unknown key (known: like, name, note, tiles"},
        {R"({"levels": [{"tiles": "8"}]})",
         "plan.json: at /levels/0/tiles: expected a whole number, got string"},
        {R"({"levels": [{"tiles": 99}]})", "plan.json: at /levels/0/tiles: expected 2 to 60, got 99"},
        {R"({"levels": [{}, {"gates": [60, 50]}]})",
         "plan.json: at /levels/1/gates/1: positions must grow along"},
        {R"({"levels": [{"ice": {"count": 2, "step": 3}}]})",
         "plan.json: at /levels/0/ice/step: unknown key (known: count, from, every)"},
        {R"({"levels": [{"gatePairs": ["GateGroup 9"]}]})",
         "plan.json: at /levels/0/gatePairs/0: unknown name \"GateGroup 9\" (known: \"GateGroup\", "
         "\"GateGroup 1\""},
        {R"({"levels": [{"hackerRows": ["f"]}]})",
         "plan.json: at /levels/0/hackerRows/0: unknown name \"f\""},
        {R"({"levels": [{"theme": "Lava"}]})", "plan.json: at /levels/0/theme: no theme named \"Lava\""},
        {R"({"levels": [{"like": 1}]})",
         "plan.json: at /levels/0/like: the first level has no level before it"},
        {R"({"levels": [{}, {"like": 3}]})", "plan.json: at /levels/1/like: expected 1 to 1, got 3"},
        {R"({"levels": [{"hackers": [230]}]})",
         "plan.json: at /levels/0/hackers/0: z = 230 lies past the track's end (235) less 10"},
        {R"({"levels": [{"hackers": [95]}]})",
         "plan.json: at /levels/0/hackers/0: z = 95 stands on the narrow strip from 90 to 100"},
        {R"({"levels": [{"narrowAfter": [8]}]})",
         "plan.json: at /levels/0/narrowAfter/0: a narrow strip goes between two tiles (1 to tiles - 1), got "
         "8"},
        {R"({"levels": [{"timeLimit": 50}]})",
         "plan.json: at /levels/0/timeLimit: 50 s is too short for this level (at least 62 s for 235 units"},
        {R"({"levels": [{"walkers": 2}]})", "plan.json: at /levels/0/walkers: expected 0 to 1, got 2"},
        {R"({"themes": {"Sky": {"road": "pink"}}, "levels": [{}]})", "plan.json: at /themes/Sky/road: "},
        {R"({"after": {"bossEvery": 1}, "levels": [{}]})",
         "plan.json: at /after/bossEvery: expected 2 to 1000"},
    };
    for (const Case& c : cases) {
        std::string got = PlanError(c.plan);
        EXPECT_EQ(got.rfind(c.message, 0), 0u) << c.plan << "\n  gave: " << got;
        EXPECT_EQ(got.find('\n'), std::string::npos) << "one line: " << got;
    }
}

TEST(LevelPlanLoader, ALevelIsLikeTheOneItNamesAndAnEmptyOneIsTheFirstLevel) {
    LevelPlan plan = LevelPlan::Parse(
        nlohmann::json::parse(
            R"({"levels": [{}, {"tiles": 10, "ice": {"count": 3, "from": 40, "every": 25}, "boss": true},
                           {"like": 2, "name": "Again"}]})"),
        "plan.json");
    ASSERT_EQ(plan.levels.size(), 3u);
    const Level first;
    EXPECT_EQ(plan.levels[0].gates, first.gates);
    EXPECT_EQ(plan.levels[0].Length(), 235) << "the first level's finish spot";
    EXPECT_EQ(plan.levels[1].ice, (std::vector<float>{40, 65, 90}));
    EXPECT_EQ(plan.levels[2].tiles, 10);
    EXPECT_EQ(plan.levels[2].ice, plan.levels[1].ice);
    EXPECT_FALSE(plan.levels[2].boss) << "a copy is not a boss unless it says so";
    EXPECT_EQ(plan.levels[2].name, "Again");
}

namespace {

class ShippedPlan : public gametest::GameWorld {
protected:
    LevelPlan plan = LevelPlan::Load();
};

}  // namespace

TEST_F(ShippedPlan, GrowsOverThirtyLevelsWithEveryKindTwelveLayoutsAndFiveLooks) {
    ASSERT_GE(plan.levels.size(), 30u);
    const Level first;
    EXPECT_EQ(plan.levels[0].tiles, first.tiles);
    EXPECT_EQ(plan.levels[0].narrowAfter, first.narrowAfter);
    EXPECT_EQ(plan.levels[0].gates, first.gates);
    EXPECT_EQ(plan.levels[0].gatePairs, first.gatePairs);
    EXPECT_EQ(plan.levels[0].ice, first.ice);
    EXPECT_EQ(plan.levels[0].zones, first.zones);
    EXPECT_EQ(plan.levels[0].hackers, first.hackers);
    EXPECT_EQ(plan.levels[0].walkers, first.walkers);
    EXPECT_EQ(plan.levels[0].timeLimit, first.timeLimit);
    std::vector<std::string> layouts, looks, kinds;
    bool model4 = false;
    for (size_t i = 0; i < 30; ++i) {
        const Level& l = plan.levels[i];
        nlohmann::json layout = {l.tiles,   l.narrowAfter, l.gates,       l.ice,     l.zones,  l.hackers,
                                 l.walkers, l.goodGroups,  l.mixedGroups, l.clothes, l.travel, l.makeUp};
        layouts.push_back(layout.dump());
        looks.push_back(l.theme);
        for (const std::string& k : LevelPlan::Kinds(l)) kinds.push_back(k);
        for (size_t c = 0; c < l.clothes.size(); ++c) model4 |= l.outfits[c % l.outfits.size()] == 4;
        EXPECT_EQ(l.boss, (i + 1) % 10 == 0) << "level " << i + 1 << ": a boss every ten";
    }
    auto distinct = [](std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return size_t(std::unique(v.begin(), v.end()) - v.begin());
    };
    EXPECT_GE(distinct(layouts), 12u);
    EXPECT_GE(distinct(looks), 5u);
    EXPECT_EQ(distinct(kinds), 9u) << "every kind appears";
    EXPECT_TRUE(model4) << "a clothes pickup shows outfit 4";
    EXPECT_GT(plan.levels[29].Length(), plan.levels[0].Length() + 200);
    EXPECT_GT(plan.levels[29].gates.size(), plan.levels[0].gates.size() + 3);
    // The limit matters later: far fewer seconds a unit of track than on the first level.
    EXPECT_LT(plan.levels[28].timeLimit / plan.levels[28].Length(), 0.6f * plan.levels[0].timeLimit / 235);
}

TEST_F(ShippedPlan, PastThePlanLevelsGrowFromTheirRecordAndStayPlayable) {
    const int written = int(plan.levels.size());
    int bosses = 0;
    for (int n = written + 1; n <= written + 70; ++n) {
        for (int record : {0, 4, written - 1}) {
            Level l = plan.For(n, record);
            const Level& base = plan.IsRampBoss(n) ? l : plan.levels[size_t(record)];
            const float length = l.Length();
            if (!plan.IsRampBoss(n)) {
                EXPECT_GE(l.tiles, base.tiles + 1) << n;
                EXPECT_LE(l.tiles, base.tiles + plan.after.maxExtraTiles) << n;
                EXPECT_GE(l.gates.size(), base.gates.size()) << n;
                EXPECT_GE(l.walkers, base.walkers) << n;
            }
            EXPECT_GE(l.timeLimit, plan.after.MinTime(l) - 0.5f) << n << ": never impossible";
            for (const std::vector<float>* zs : {&l.gates, &l.hackers, &l.ice, &l.zones, &l.mixedGroups}) {
                EXPECT_TRUE(std::is_sorted(zs->begin(), zs->end())) << n;
                for (float z : *zs) {
                    EXPECT_LE(z, length - 20) << n;
                    if (zs != &l.gates && zs != &l.hackers && zs != &l.mixedGroups) continue;
                    for (size_t s = 0; s < l.narrowAfter.size(); ++s) {
                        auto [a, b] = l.NarrowSpan(s);
                        EXPECT_FALSE(z > a - 3 && z < b + 3) << n << ": z " << z << " blocks a narrow strip";
                    }
                }
            }
            EXPECT_EQ(nlohmann::json(plan.For(n, record).gates), nlohmann::json(l.gates))
                << "the same every time";
        }
        if (plan.IsRampBoss(n)) {
            ++bosses;
            EXPECT_EQ(n % plan.after.bossEvery, 0);
            EXPECT_TRUE(plan.For(n, 0).boss);
        }
    }
    EXPECT_EQ(bosses, 7);
    // The bosses come in turn: levels 40, 50, 60 repeat the written ones in order.
    EXPECT_EQ(plan.For(40, 0).name, plan.levels[9].name);
    EXPECT_EQ(plan.For(50, 0).name, plan.levels[19].name);
    EXPECT_EQ(plan.For(60, 0).name, plan.levels[29].name);
    EXPECT_EQ(plan.For(3, 17).name, plan.levels[2].name) << "a written level is itself";
}

namespace {

// A level of the shipped plan built with the real World template from a seed.
class PlannedBuild : public gametest::GameWorld, public ::testing::WithParamInterface<uint64_t> {
protected:
    LevelSpawner& BuildLevel(int n, uint64_t seed) {
        game::ExtensionData::Set(game::Data::Level, game::DataValue(n));  // the level the store holds
        eng::Random::InitState(seed);
        eng::SceneObject& root = eng::Instantiate(eng::Resources::Require("Level/World"));
        root.GetComponentInChildren<eng::Rigidbody>()->useGravity(false);
        Frames(2);
        return *root.GetComponentInChildren<LevelSpawner>();
    }
    void TearDown() override { game::GameController::Level = 1; }
    static std::vector<float> Zs(LevelSpawner& ls, std::initializer_list<const char*> names) {
        std::vector<float> z;
        for (eng::Transform* c : ls.transform().children())
            for (const char* n : names)
                if (c->gameObject().name() == n) z.push_back(c->position().z);
        return z;
    }
    // What the spawner placed, in order: name, x and z (gate pairs by template), tiles and crowds left out.
    static std::vector<std::string> Placed(LevelSpawner& ls) {
        std::vector<std::string> out;
        for (eng::Transform* c : ls.transform().children()) {
            const std::string& n = c->gameObject().name();
            if (n == "TIlePrefab" || n == "TileNarrow" || n == "Crowd") continue;
            std::string what = n;
            if (n == "RedDoor" || n == "GreenDoor") {
                std::string title = c->GetChild(0)
                                        ->GetChild(0)
                                        ->GetChild(0)
                                        ->GetChild(0)
                                        ->gameObject()
                                        .GetComponent<eng::TextMesh>()
                                        ->text;
                const char* titles[] = {"Tik Tok", "Selfie", "Travel", "Home Work", "Work"};
                what += " " + std::to_string(int(std::find(std::begin(titles), std::end(titles), title) -
                                                 std::begin(titles)) +
                                             5);
            } else {
                what += " " + std::to_string(int(c->position().x));
            }
            out.push_back(what + " " + std::to_string(int(c->position().z)));
        }
        return out;
    }
};

// The first level as the spawner always built it, draw for draw: three gate pairs (a coin, then a
// template that never repeats the one before), six ice patches, five zones, four hacker slots (a coin,
// then a row), after `skip` draws made by others before the build.
std::vector<std::string> FirstLevelAsEver(uint64_t seed, int skip) {
    eng::Random::InitState(seed);
    for (int i = 0; i < skip; ++i) (void)eng::Random::Value();
    std::vector<std::string> out;
    int previous = -1;
    for (int z : {60, 120, 180}) {
        bool red = eng::Random::Value() < 0.5f;
        int g = LevelSpawner::NextGateIndex(eng::Random::Range(5, 10), previous);
        previous = g;
        out.push_back((red ? "RedDoor " : "GreenDoor ") + std::to_string(g) + " " + std::to_string(z));
    }
    for (int z : {20, 50, 80, 130, 160, 190})
        out.push_back("Ice " + std::to_string(eng::Random::Range(-6, 7)) + " " + std::to_string(z));
    for (int z : {35, 70, 105, 140, 195})
        out.push_back("BudrehZone " + std::to_string(eng::Random::Range(-6, 7)) + " " + std::to_string(z));
    for (int z : {30, 85, 150, 210}) {
        if (eng::Random::Value() < 0.5f) {
            out.push_back("WalkingHacker 0 " + std::to_string(z));
            continue;
        }
        for (float x : game::HackerPattern(game::HackerX(eng::Random::Range(0, 5))))
            out.push_back("StandingHacker " + std::to_string(int(x)) + " " + std::to_string(z));
    }
    return out;
}

}  // namespace

TEST_P(PlannedBuild, TheFirstLevelMakesTheSameDrawsInTheSameOrderAsEver) {
    const uint64_t seed = GetParam();
    LevelSpawner& ls = BuildLevel(1, seed);
    std::vector<std::string> built = Placed(ls);
    // The scene's other first-frame draws (the emoji set ...) come before the build: find how many.
    int skip = 0;
    while (skip < 64 && FirstLevelAsEver(seed, skip) != built) ++skip;
    EXPECT_LT(skip, 64) << "the first level is no longer built draw for draw as before";
    EXPECT_EQ(ls.TileSpawn, 235);
    EXPECT_EQ(game::GameController::GameTime, 120);
}

INSTANTIATE_TEST_SUITE_P(Seeds, PlannedBuild, ::testing::Values(1u, 7u, 42u, 1234u));

namespace {

class PlannedLevel : public PlannedBuild {};

}  // namespace

TEST_P(PlannedLevel, IsBuiltAsItsPlanSays) {
    const int n = int(GetParam());
    LevelPlan plan = LevelPlan::Load();
    LevelSpawner& ls = BuildLevel(n, 3);
    const Level& l = ls.Current();
    if (n <= int(plan.levels.size())) {
        EXPECT_EQ(nlohmann::json(l.gates), nlohmann::json(plan.levels[size_t(n - 1)].gates));
        EXPECT_EQ(l.name, plan.levels[size_t(n - 1)].name);
    }
    std::vector<float> narrow;
    for (size_t s = 0; s < l.narrowAfter.size(); ++s) narrow.push_back(l.NarrowSpan(s).first + 5);
    EXPECT_EQ(Zs(ls, {"TIlePrefab"}).size(), size_t(l.tiles));
    EXPECT_EQ(Zs(ls, {"TileNarrow"}), narrow);
    EXPECT_EQ(Zs(ls, {"GreenDoor", "RedDoor"}), l.gates);
    EXPECT_EQ(Zs(ls, {"Ice"}), l.ice);
    EXPECT_EQ(Zs(ls, {"BudrehZone"}), l.zones);
    EXPECT_EQ(Zs(ls, {"CollectableGroup1"}), l.goodGroups);
    EXPECT_EQ(Zs(ls, {"CollectableGroup2", "CollectableGroup3", "CollectableGroup4"}), l.mixedGroups);
    EXPECT_EQ(Zs(ls, {"TravelGroup"}), l.travel);
    EXPECT_EQ(Zs(ls, {"MakeUpGroup"}), l.makeUp);
    EXPECT_EQ(Zs(ls, {"Clothes"}), l.clothes);
    // Each hacker slot: one walker or a row of three.
    const std::vector<float> w = Zs(ls, {"WalkingHacker"}), s = Zs(ls, {"StandingHacker"});
    for (float z : l.hackers) {
        auto walking = std::count(w.begin(), w.end(), z), standing = std::count(s.begin(), s.end(), z);
        EXPECT_TRUE((walking == 1 && standing == 0) || (walking == 0 && standing == 3)) << n << " z " << z;
    }
    EXPECT_EQ(w.size() + s.size() / 3, l.hackers.size());
    // The outfits shown, in the plan's order.
    size_t c = 0;
    for (eng::Transform* t : ls.transform().children())
        if (auto* clothes = t->gameObject().GetComponent<game::PickAbleClothes>()) {
            EXPECT_EQ(clothes->GetCurrentClothesIndex(), l.outfits[c++ % l.outfits.size()]);
        }
    // The track ends where its plan says, and the finish comes with it.
    EXPECT_EQ(ls.TileSpawn, l.Length());
    EXPECT_EQ(eng::FindObjectOfType<game::PlayerMovementController>()->finishZ, l.Length());
    EXPECT_EQ(eng::World::Get().Find("FinishArea")->transform().position().z, l.Length() - 235);
    EXPECT_EQ(game::GameController::GameTime, std::min(120.0f, l.timeLimit));
    eng::Transform* tile = ls.transform().Find("TIlePrefab");
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->Find("Road")->gameObject().GetComponent<eng::MeshRenderer>()->sharedMaterial()->color,
              ls.Plan().Theme(l.theme).road)
        << "drawn in the look's colour";
    EXPECT_EQ(tile->Find("Stripe")->gameObject().GetComponent<eng::MeshRenderer>()->sharedMaterial()->color,
              ls.Plan().Theme(l.theme).stripe);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(Levels, PlannedLevel, ::testing::Values(2u, 5u, 10u, 15u, 20u, 30u, 37u, 50u));
