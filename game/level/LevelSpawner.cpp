#include "game/level/LevelSpawner.h"

#include <algorithm>

#include "engine/core/ExpectedChildren.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "game/gameplay/Girl.h"
#include "game/gameplay/PickAbleClothes.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/PlayerCollissionController.h"
#include "game/main/ExtensionData.h"
#include "game/main/GameController.h"
#include "game/main/LeaderBoardData.h"
#include "game/social/CommentManager.h"
#include "game/social/Crowd.h"
#include "game/social/FollowersShow.h"

namespace game {

namespace {

// Uniform integer in [a, b], both ends included.
int RangeInclusive(int a, int b) {
    return eng::Random::Range(a, b + 1);
}
bool Coin() {
    return eng::Random::Value() < 0.5f;
}

}  // namespace

const std::vector<std::string>& LevelSpawner::TemplatePaths() {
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
    if (!fShow) fShow = eng::FindObjectOfType<FollowersShow>(true);
    if (!collController) collController = eng::FindObjectOfType<PlayerCollissionController>(true);
    if (!commManager) commManager = eng::FindObjectOfType<CommentManager>(true);
}

void LevelSpawner::LoadTemplates() {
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
    LoadTemplates();
    if (!player) player = eng::FindObjectOfType<Player>();
    LoadLevel();
    LeaderBoardData::SetDatas();
}

void LevelSpawner::LoadLevel() {
    for (int i = 0; i < 4; ++i) {
        CreateTile(kTile, TileSpawn);
        TileSpawn += 30;
    }
    CreateTile(kNarrowTile, TileSpawn - 10);
    TileSpawn += 10;
    for (int i = 0; i < 4; ++i) {
        CreateTile(kTile, TileSpawn);
        TileSpawn += 30;
    }
    for (float z : {60.0f, 120.0f, 180.0f}) CreateGates(z);
    SpawnIce();
    SpawnBudrehMod();
    if (GameController::Crowd) CreateCrowds();
    for (float z : {30.0f, 85.0f, 150.0f, 210.0f}) {
        if (Coin())
            CreateWalkingHacker(z);
        else
            CreateStandingHacker(z);
    }
}

eng::SceneObject* LevelSpawner::Place(int index, eng::Vector3 pos) {
    eng::SceneObject* pf = index < int(tilePfs.size()) ? tilePfs[index].get() : nullptr;
    if (!pf) return nullptr;
    return &eng::Instantiate(*pf, pos, eng::Quaternion::identity(), &transform());
}

void LevelSpawner::CreateTile(int index, float z) {
    Place(index, {0, 0, z});
}

int LevelSpawner::NextGateIndex(int draw, int previous) {
    if (draw != previous) return draw;
    return draw == kGateFirst ? kGateFirst + 1 : draw - 1;
}

void LevelSpawner::CreateGates(float z) {
    bool red = Coin();
    int g = NextGateIndex(RangeInclusive(kGateFirst, kGateLast), preavousGateIndex);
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
    for (int i = -3; i <= 3; ++i) {
        if (i != 0) {
            Place(kIce, {float(RangeInclusive(-6, 6)), 0.51f, IceSpawn});
            IceSpawn += 30;
        } else {
            IceSpawn += 20;
        }
    }
}

eng::SceneObject* LevelSpawner::Extra(int index, eng::Vector3 pos, bool asChild) {
    eng::SceneObject* pf = index < int(extraPfs.size()) ? extraPfs[index].get() : nullptr;
    if (!pf) return nullptr;
    return &eng::Instantiate(*pf, pos, eng::Quaternion::identity(), asChild ? &transform() : nullptr);
}

void LevelSpawner::SpawnBudrehMod() {
    for (int n = 6; n >= 1; --n) {
        if (n != 2) {
            Extra(1, {float(RangeInclusive(-6, 6)), 0.51f, BudrehModSpawn}, true);
            BudrehModSpawn += 35;
        } else {
            BudrehModSpawn += 20;
        }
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
    for (Row row : {Row{9, 0}, Row{11, 2}}) {
        for (int i = 0; i < 24; ++i) {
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
}

void LevelSpawner::randomHackerX() {
    Hacker = HackerX(RangeInclusive(0, 4));
    auto xs = HackerPattern(Hacker);
    HackX = xs[0];
    hackX1 = xs[1];
    hackX2 = xs[2];
}

void LevelSpawner::CreateStandingHacker(float s) {
    randomHackerX();
    for (float x : {HackX, hackX1, hackX2})
        if (eng::SceneObject* h = Place(kHacker, {x, 0, s})) h->name("StandingHacker");
}

eng::SceneObject* LevelSpawner::SpawnTravelCollect(eng::Vector3 pos) {
    return Extra(0, pos, false);
}
eng::SceneObject* LevelSpawner::SpawnMakeUpCollect(eng::Vector3 pos) {
    return Extra(2, pos, false);
}

void LevelSpawner::CreateCollectableGroups() {
    LoadTemplates();
    for (int i = 0; i < 6; ++i) {
        Place(RangeInclusive(1, 4), {0, 0, CollectableSpawn});
        CollectableSpawn += i % 2 == 0 ? 32.5f : 25.0f;
    }
}

int LevelSpawner::GetLevelIdx() {
    int count = int(levels.size());
    if (count >= GameController::Level) return GameController::Level - 1;
    int stored = ExtensionData::Get<int>(Data::LevelIdx);
    if (stored >= 0 && !GameController::IsWin()) return stored;
    if (count < 2) {
        ExtensionData::Set(Data::LevelIdx, DataValue(0));
        return 0;
    }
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
        int index = RangeInclusive(1, 4);
        while (std::find(given.begin(), given.end(), index) != given.end()) index = RangeInclusive(1, 4);
        given.push_back(index);
        if (PickAbleClothes* c = pickup ? pickup->GetComponent<PickAbleClothes>() : nullptr)
            c->SetCurrentClothesIndex(index);
    }
}

void LevelSpawner::LateUpdate() {
    if (!player) return;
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

}  // namespace game
