#include "game/level/LevelSpawner.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Events.h"
#include "engine/core/ExpectedChildren.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderEnvironment.h"
#include "game/gameplay/Girl.h"
#include "game/gameplay/PickAbleClothes.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/PlayerCollissionController.h"
#include "game/gameplay/PlayerMovementController.h"
#include "game/gameplay/RandMatChooser.h"
#include "game/main/A.h"
#include "game/main/ExtensionData.h"
#include "game/main/GameController.h"
#include "game/main/LeaderBoardData.h"
#include "game/social/CommentManager.h"
#include "game/social/Crowd.h"
#include "game/social/FollowersShow.h"
#include "game/social/SocialRandom.h"

namespace game {

namespace {

// Uniform integer in [a, b], both ends included.
int RangeInclusive(int a, int b) {
    // The engine's integer range leaves out its upper end, hence b + 1.
    return eng::Random::Range(a, b + 1);
}
bool Coin() {
    return eng::Random::Value() < 0.5f;
}

}  // namespace

const std::vector<std::string>& LevelSpawner::TemplatePaths() {
    // The order is a contract: the k... constants and the literal range 1 to 4 in
    // CreateCollectableGroups index into this list, so an entry inserted in the middle shifts
    // every later template.
    static const std::vector<std::string> paths = {
        "Tiles/TIlePrefab",
        "Collectable/CollectableGroup1",
        "Collectable/CollectableGroup2",
        "Collectable/CollectableGroup3",
        "Collectable/CollectableGroup4",
        "Collectable/GateGroup",
        "Collectable/GateGroup 1",
        "Collectable/GateGroup 2",
        "Collectable/GateGroup 3",
        "Collectable/GateGroup 4",
        "Tiles/FinishModel",
        "Hacker",
        "Tiles/TileNarrow",
        "Ice",
        "Clothes",
    };
    return paths;
}

void LevelSpawner::Start() {
    LoadTemplates();
    EmojiType = RangeInclusive(0, 3);
    player = eng::FindObjectOfType<Player>();
    // The shared objects live in other templates of the scene (HUD, runner); find them when unset.
    if (!girl) girl = eng::FindObjectOfType<Girl>(true);
    // Only empty references are searched for, so an object assigned in the scene data keeps
    // priority.
    if (!fShow) fShow = eng::FindObjectOfType<FollowersShow>(true);
    if (!collController) collController = eng::FindObjectOfType<PlayerCollissionController>(true);
    if (!commManager) commManager = eng::FindObjectOfType<CommentManager>(true);
}

void LevelSpawner::LoadTemplates() {
    // Start, Init and the optional spawners all call this, in whatever order they run; the flag
    // makes the first call do the work and keeps later ones from rebuilding tilePfs.
    if (loaded_) return;
    loaded_ = true;
    tilePfs.clear();
    // A missing template is logged once by the resource loader and leaves an empty slot: what needs it
    // is skipped, the rest of the level is still built.
    for (const std::string& path : TemplatePaths()) tilePfs.emplace_back(eng::Resources::Load(path));
    // The gates are placed at 0/0 and 0/1 of a pair, and the collision rules read their titles below.
    for (int g = kGateFirst; g <= kGateLast && g < int(tilePfs.size()); ++g)
        if (const eng::SceneObject* pair = tilePfs[g].get())
            eng::ExpectChildren(*pair, "the gate rules (template " + TemplatePaths()[g] + ")",
                                {"0/0/0/0", "0/1/0/0"});
}

void LevelSpawner::Init() {
    // The stream's cosmetics (emoji sizes, comments, reactions) follow the run's seed and the level.
    // Seeded here, once the controller knows the level and before the first gate's emoji draws.
    SocialRandom::Seed(eng::Random::seed() * 31 + uint64_t(GameController::Level));
    LoadTemplates();
    if (!player) player = eng::FindObjectOfType<Player>();
    LoadPlan();
    recordIdx_ = GetLevelIdx();
    current_ = plan_.For(GameController::Level, recordIdx_);
    LoadLevel();
    built_ = true;
    LeaderBoardData::SetDatas();
}

void LevelSpawner::LoadPlan() {
    // A plan that cannot be read is one error in the log; the game goes on with the scene's records (or
    // the first level's defaults), so a typo in the plan never leaves the player without a level.
    try {
        plan_ = LevelPlan::Load();
        levels = plan_.levels;
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("The level plan cannot be used: ") + e.what());
        plan_ = LevelPlan{};
        if (!levels.empty()) plan_.levels = levels;
        levels = plan_.levels;
    }
}

void LevelSpawner::LoadLevel() {
    const Level& l = current_;
    // The draws come in the first level's order (tiles, gates, ice, zones, crowds, hackers), so its
    // seeded runs are the same as ever; the kinds it lacks follow.
    size_t strip = 0;
    for (int t = 0; t < l.tiles; ++t) {
        CreateTile(kTile, TileSpawn);
        TileSpawn += 30;
        for (; strip < l.narrowAfter.size() && l.narrowAfter[strip] == t + 1; ++strip) {
            CreateTile(kNarrowTile, TileSpawn - 10);
            TileSpawn += 10;
        }
    }
    for (float z : l.gates) CreateGates(z);
    SpawnIce();
    SpawnBudrehMod();
    if (GameController::Crowd && l.crowds) CreateCrowds();
    counts_ = {};
    for (float z : l.hackers) {
        if (eng::Random::Value() < l.walkers)
            CreateWalkingHacker(z);
        else
            CreateStandingHacker(z);
    }
    for (float z : l.goodGroups) PlaceGroup(1, float(RangeInclusive(-4, 4)), z);
    for (float z : l.mixedGroups) PlaceGroup(RangeInclusive(2, 4), 0, z);
    for (size_t i = 0; i < l.clothes.size(); ++i) {
        eng::SceneObject* pickup = Place(kClothes, {float(RangeInclusive(-5, 5)), 0.51f, l.clothes[i]});
        if (PickAbleClothes* c = pickup ? pickup->GetComponent<PickAbleClothes>() : nullptr)
            c->SetCurrentClothesIndex(l.outfits[i % l.outfits.size()]);
    }
    for (float z : l.travel) Extra(0, {0, 0, z}, true);
    for (float z : l.makeUp) Extra(2, {0, 0, z}, true);
    ApplyTheme();
    PlaceFinish();
    // The scene's limit (GameController.gameTime, set at the run's start) is the longest any level gets.
    GameController::GameTime = std::min(GameController::GameTime, l.timeLimit);
    ReportLevel();
}

void LevelSpawner::PlaceGroup(int index, float x, float z) {
    eng::SceneObject* group = Place(index, {x, 0, z});
    if (!group) return;
    for (eng::Transform* item : group->transform().children())
        for (eng::Transform* part : item->children()) {
            if (part->gameObject().CompareTag("PositiveCollectible")) ++counts_.good;
            if (part->gameObject().CompareTag("NegativeCollectible")) ++counts_.bad;
        }
}

void LevelSpawner::ApplyTheme() {
    const LevelTheme& theme = plan_.Theme(current_.theme);
    // One material per part and colour, shared by every tile that has the part.
    std::vector<std::pair<std::string, std::shared_ptr<eng::Material>>> made;
    auto paint = [&made](eng::Transform& t, const char* name, eng::Color c) {
        eng::Transform* part = t.Find(name);
        auto* r = part ? part->gameObject().GetComponent<eng::MeshRenderer>() : nullptr;
        if (!r) return;
        auto it = std::find_if(made.begin(), made.end(), [&](const auto& m) { return m.first == name; });
        if (it == made.end()) {
            auto m = std::make_shared<eng::Material>(*r->sharedMaterial());
            m->color = c;
            it = made.insert(made.end(), {name, std::move(m)});
        }
        r->color = c;
        r->sharedMaterial(it->second);
    };
    for (eng::Transform* c : transform().children()) {
        const std::string& n = c->gameObject().name();
        if (n == "TIlePrefab") {
            // The plan's first look is the scene's own, where the road keeps its variant (RandMatChooser,
            // which picks it a frame later); another look gives the road its own colour.
            if (&theme != &plan_.themes.front()) {
                if (auto* chooser = c->gameObject().GetComponent<RandMatChooser>())
                    chooser->SetEnabled(false);
                paint(*c, "Road", theme.road);
            }
            paint(*c, "EdgeL", theme.edge);
            paint(*c, "EdgeR", theme.edge);
            paint(*c, "Stripe", theme.stripe);
            paint(*c, "Stripe2", theme.stripe);
            paint(*c, "Under", theme.under);
        } else if (n == "TileNarrow") {
            paint(*c, "Strip", theme.narrow);
            paint(*c, "Under", theme.under);
        }
    }
    if (auto* env = eng::FindObjectOfType<eng::RenderEnvironment>(true)) {
        env->skyTopColor = theme.skyTop;
        env->skyHorizonColor = theme.skyHorizon;
        env->fogColor = theme.fog;
        env->ambientColor = theme.ambient;
    }
    if (eng::SceneObject* sea = eng::World::Get().Find("Sea")) {
        sea->transform().position({0, sea->transform().position().y, current_.Length() / 2});
        if (eng::Transform* water = sea->transform().Find("Water")) {
            if (auto* r = water->gameObject().GetComponent<eng::MeshRenderer>()) {
                r->color = theme.sea;
                r->material().color = theme.sea;
            }
            float across = std::max(40.0f, (current_.Length() + 160) / 10);
            water->localScale({40, 1, across});
        }
    }
}

void LevelSpawner::PlaceFinish() {
    // The scene's finish area (line, arch, stage) stands at the end of the first level's track; a
    // longer track carries it along, and the runner glides to the new finish spot.
    const float shift = TileSpawn - PlayerMovementController::kFinishZ;
    if (eng::SceneObject* finish = eng::World::Get().Find("FinishArea")) {
        if (!finishPlaced_) finishBase_ = finish->transform().position().z;
        finish->transform().position({0, finish->transform().position().y, finishBase_ + shift});
        finishPlaced_ = true;
    }
    if (auto* pmc = eng::FindObjectOfType<PlayerMovementController>(true)) pmc->finishZ = TileSpawn;
}

void LevelSpawner::ReportLevel() const {
    if (!eng::Events::enabled()) return;
    const Level& l = current_;
    nlohmann::json hazards = {{"ice", l.ice.size()},
                              {"zones", l.zones.size()},
                              {"narrow", l.narrowAfter.size()},
                              {"walkingHackers", counts_.walking},
                              {"standingHackers", counts_.standing},
                              {"badCollectables", counts_.bad}};
    eng::Events::Emit(
        "level", {{"level", GameController::Level},
                  {"name", l.name},
                  {"length", TileSpawn},
                  {"gates", l.gates.size()},
                  {"hazards", std::move(hazards)},
                  {"collectables", {{"good", counts_.good}, {"bad", counts_.bad}}},
                  {"pickups",
                   {{"clothes", l.clothes.size()}, {"travel", l.travel.size()}, {"makeUp", l.makeUp.size()}}},
                  {"theme", l.theme},
                  {"timeLimit", l.timeLimit}});
}

eng::SceneObject* LevelSpawner::Place(int index, eng::Vector3 pos) {
    // An index past the end and an empty slot are treated alike: the caller gets nullptr and has
    // to check it before using the piece. Negative indices are not caught.
    eng::SceneObject* pf = index < int(tilePfs.size()) ? tilePfs[index].get() : nullptr;
    if (!pf) return nullptr;
    return &eng::Instantiate(*pf, pos, eng::Quaternion::identity(), &transform());
}

void LevelSpawner::CreateTile(int index, float z) {
    Place(index, {0, 0, z});
}

int LevelSpawner::NextGateIndex(int draw, int previous) {
    // A repeated draw moves to the index below, except at the lower bound, where it moves up: 7
    // after 7 gives 6, and 5 after 5 gives 6. The initial previous value of -1 matches no draw, so
    // the first gate is left as drawn.
    if (draw != previous) return draw;
    return draw == kGateFirst ? kGateFirst + 1 : draw - 1;
}

int LevelSpawner::NextGatePair(const std::vector<int>& pool, int k, int previous) {
    // The first level's rule over its five templates (5 becomes 6, any other the one before), for any
    // list of templates.
    if (pool.size() < 2 || pool[size_t(k)] != previous) return pool[size_t(k)];
    return k == 0 ? pool[1] : pool[size_t(k - 1)];
}

void LevelSpawner::CreateGates(float z) {
    bool red = Coin();
    const std::vector<int>& pool = current_.gatePairs;
    int g = NextGatePair(pool, RangeInclusive(0, int(pool.size()) - 1), preavousGateIndex);
    if (eng::SceneObject* pair = Place(g, {0, 0, z})) {
        eng::Transform& t = pair->transform();
        eng::Transform* gates = t.childCount() > 0 ? t.GetChild(0) : nullptr;
        eng::Transform* goodGate = gates && gates->childCount() > 0 ? gates->GetChild(0) : nullptr;
        eng::Transform* badGate = gates && gates->childCount() > 1 ? gates->GetChild(1) : nullptr;
        if (goodGate) goodGate->localPosition({red ? -3.3f : 3.3f, 0, 0});
        if (badGate) badGate->localPosition({red ? 3.3f : -3.3f, 0, 0});
        pair->name(red ? "RedDoor" : "GreenDoor");
        AddEmoji(goodGate, "Good");
        AddEmoji(badGate, "Bad");
    }
    preavousGateIndex = g;
    GatesSpawn += 30;
}

void LevelSpawner::AddEmoji(eng::Transform* gate, const char* name) {
    // The fans' verdict floats over each gate: the level's good emoji over the good one, the bad over
    // the other (ReactionPick picks the pictures by these names).
    eng::SceneObject* pf = eng::Resources::Load("Social/Emoji");
    if (!gate || !pf) return;
    eng::Instantiate(*pf, gate).name(name);
}

void LevelSpawner::SpawnIce() {
    for (float z : current_.ice) {
        Place(kIce, {float(RangeInclusive(-6, 6)), 0.51f, z});
        IceSpawn = z + 30;
    }
}

eng::SceneObject* LevelSpawner::Extra(int index, eng::Vector3 pos, bool asChild) {
    eng::SceneObject* pf = index < int(extraPfs.size()) ? extraPfs[index].get() : nullptr;
    if (!pf) return nullptr;
    return &eng::Instantiate(*pf, pos, eng::Quaternion::identity(), asChild ? &transform() : nullptr);
}

void LevelSpawner::SpawnBudrehMod() {
    for (float z : current_.zones) {
        Extra(1, {float(RangeInclusive(-6, 6)), 0.51f, z}, true);
        BudrehModSpawn = z + 35;
    }
}

int LevelSpawner::GetCrowdNumber(int i) {
    if (i <= 6) return 1;
    if (i <= 12) return 2;
    if (i <= 18) return 3;
    return 4;
}

void LevelSpawner::CreateCrowds() {
    eng::SceneObject* pf = crowdPf.get();
    if (!pf) return;
    struct Row {
        float x, y;
    };
    // Both sides every 20 units from z = 0 to 15 before the track's end (24 crowds a row on the first
    // level's track).
    const int perRow = 2 * (int(std::floor((TileSpawn - 15) / 20)) + 1);
    for (Row row : {Row{9, 0}, Row{11, 2}}) {
        for (int i = 0; i < perRow; ++i) {
            bool right = i % 2 == 0;
            eng::Vector3 pos{right ? row.x : -row.x, row.y, float(i / 2) * 20};
            eng::Quaternion rot = right ? eng::Quaternion::Euler({0, 180, 0}) : pf->transform().rotation();
            eng::SceneObject& crowd = eng::Instantiate(*pf, pos, rot, &transform());
            // The crowd behaviour (when the template has one) shows this many fans as the gates ask.
            if (Crowd* c = crowd.GetComponent<Crowd>()) c->NumberOfFan = GetCrowdNumber(i);
        }
    }
}

void LevelSpawner::CreateWalkingHacker(float s) {
    if (eng::SceneObject* h = Place(kHacker, {0, 0, s})) h->name("WalkingHacker");
    ++counts_.walking;
}

void LevelSpawner::randomHackerX() {
    const std::vector<int>& rows = current_.hackerRows;
    Hacker = HackerX(rows[size_t(RangeInclusive(0, int(rows.size()) - 1))]);
    auto xs = HackerPattern(Hacker);
    HackX = xs[0];
    hackX1 = xs[1];
    hackX2 = xs[2];
}

void LevelSpawner::CreateStandingHacker(float s) {
    randomHackerX();
    for (float x : {HackX, hackX1, hackX2})
        if (eng::SceneObject* h = Place(kHacker, {x, 0, s})) h->name("StandingHacker");
    counts_.standing += 3;
}

eng::SceneObject* LevelSpawner::SpawnTravelCollect(eng::Vector3 pos) {
    // Passing false keeps the group out of this object's children, so LateUpdate does not remove
    // it.
    return Extra(0, pos, false);
}
eng::SceneObject* LevelSpawner::SpawnMakeUpCollect(eng::Vector3 pos) {
    return Extra(2, pos, false);
}

void LevelSpawner::CreateCollectableGroups() {
    LoadTemplates();
    for (int i = 0; i < 6; ++i) {
        Place(RangeInclusive(1, 4), {0, 0, CollectableSpawn});
        // The steps alternate between 32.5 and 25: from the default of 50 the groups lie at 50,
        // 82.5, 107.5, 140, 165 and 197.5.
        CollectableSpawn += i % 2 == 0 ? 32.5f : 25.0f;
    }
}

int LevelSpawner::GetLevelIdx() {
    int count = int(levels.size());
    // Level counts from 1 and records from 0: with 5 records, level 5 plays index 4, and from
    // level 6 on the stored index takes over.
    if (count >= GameController::Level) return GameController::Level - 1;
    int stored = ExtensionData::Get<int>(Data::LevelIdx);
    if (stored >= 0 && !GameController::IsWin()) return stored;
    // With fewer than two records the loop below could never find a different index, so 0 is
    // stored and returned.
    if (count < 2) {
        ExtensionData::Set(Data::LevelIdx, DataValue(0));
        return 0;
    }
    // With nothing stored yet, the last record counts as the previous one, since the levels played
    // in order ended on it: with 5 records the first draw comes from 0 to 3.
    int previous = stored < 0 ? count - 1 : stored;
    int next = previous;
    while (next == previous) next = RangeInclusive(0, count - 1);
    ExtensionData::Set(Data::LevelIdx, DataValue(next));
    return next;
}

void LevelSpawner::CreateCollectable() {
    eng::SceneObject* pf = GoodCollectable.get();
    struct Line {
        int base, minX, maxX;
    };
    // Each entry is a starting z and the range for x, drawn once per line, so the three copies
    // stand in a column: the first line lies at z = 10, 11 and 12. BX is drawn even when there is
    // no template.
    for (Line line : {Line{10, 1, 3}, Line{15, -3, -1}, Line{20, -2, 2}, Line{25, -3, 3}}) {
        BX = RangeInclusive(line.minX, line.maxX);
        if (!pf) continue;
        for (int k = 0; k < 3; ++k) {
            eng::Vector3 pos{float(BX), 1.5f, float(line.base + k)};
            eng::Instantiate(*pf, pos, eng::Quaternion::identity(), &transform()).name("Good");
        }
    }
}

void LevelSpawner::SpawnClothes() {
    LoadTemplates();
    std::vector<int> given;
    for (int n = 0; n < 3; ++n) {
        eng::SceneObject* pickup = Place(kClothes, {float(RangeInclusive(-6, 6)), 0.51f, ClothesSpawn});
        ClothesSpawn += 33;
        // Values already given are redrawn, which ends only because three pickups share four
        // values; a loop of more than four would hang here.
        int index = RangeInclusive(1, 4);
        while (std::find(given.begin(), given.end(), index) != given.end()) index = RangeInclusive(1, 4);
        given.push_back(index);
        if (PickAbleClothes* c = pickup ? pickup->GetComponent<PickAbleClothes>() : nullptr)
            c->SetCurrentClothesIndex(index);
    }
}

void LevelSpawner::LateUpdate() {
    if (!player) return;
    // The limit is in world z, like the positions compared with it: with the player at 50, pieces
    // whose origin is below 27 are destroyed. A long piece is judged by its origin, not its far
    // end.
    float limit = player->transform().position().z - 23;
    eng::Transform& t = transform();
    for (int i = 0; i < t.childCount() - 1; ++i) {
        eng::Transform* child = t.GetChild(i);
        if (child->position().z < limit) eng::Destroy(child->gameObject());
    }
}

void LevelSpawner::Bind(eng::TypeBuilder<LevelSpawner>& t) {
    t.field("levels", &LevelSpawner::levels)
        .field("TileSpawn", &LevelSpawner::TileSpawn)
        .field("CollectableSpawn", &LevelSpawner::CollectableSpawn)
        .field("GatesSpawn", &LevelSpawner::GatesSpawn)
        .field("HackerSpawn", &LevelSpawner::HackerSpawn)
        .field("IceSpawn", &LevelSpawner::IceSpawn)
        .field("ClothesSpawn", &LevelSpawner::ClothesSpawn)
        .field("BudrehModSpawn", &LevelSpawner::BudrehModSpawn)
        .field("GoodCollectable", &LevelSpawner::GoodCollectable)
        .field("BadCollectable", &LevelSpawner::BadCollectable)
        .field("crowdPf", &LevelSpawner::crowdPf)
        .field("commManager", &LevelSpawner::commManager)
        .field("goodPs", &LevelSpawner::goodPs)
        .field("badPs", &LevelSpawner::badPs)
        .field("laughPs", &LevelSpawner::laughPs)
        .field("extraPfs", &LevelSpawner::extraPfs)
        .field("plusTxt", &LevelSpawner::plusTxt)
        .field("adding", &LevelSpawner::adding)
        .field("viewCount", &LevelSpawner::viewCount)
        .field("girl", &LevelSpawner::girl)
        .field("fShow", &LevelSpawner::fShow)
        .field("collController", &LevelSpawner::collController)
        .field("preavousGateIndex", &LevelSpawner::preavousGateIndex)
        .method("Init", &LevelSpawner::Init)
        .method("LoadLevel", &LevelSpawner::LoadLevel)
        .method("CreateCollectableGroups", &LevelSpawner::CreateCollectableGroups)
        .method("CreateCollectable", &LevelSpawner::CreateCollectable)
        .method("SpawnClothes", &LevelSpawner::SpawnClothes)
        .order(-100);
}

// The facade's accessors of this service: declared by the spine (game/main/A.h), defined here.
LevelSpawner& A::LS() {
    return LevelSpawner::Instance();
}

void A::BuildLevel() {
    LS().Init();
}

}  // namespace game
