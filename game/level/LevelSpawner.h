#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/level/HackerX.h"
#include "game/level/Level.h"
#include "game/level/LevelPlan.h"
#include "game/main/Singleton.h"

namespace game {

class CommentManager;
class FollowersShow;
class Girl;
class Player;
class PlayerCollissionController;

/// Builds the level when the game starts from the level plan (assets/levels/Plan.json, LevelPlan): the
/// track tiles and narrow strips, gate pairs, ice patches, "Budreh" zones, crowds, hackers, collectable
/// groups and pickups at the plan's distances with a few random choices, in the plan's look; removes
/// what the runner leaves 23 units behind, and is the scene's registry of shared objects and templates
/// (A.LS). Each build is reported as a "level" event.
class LevelSpawner : public Singleton<LevelSpawner> {
public:
    /// Resource paths of tilePfs, in index order.
    static const std::vector<std::string>& TemplatePaths();
    static constexpr int kTile = 0, kGateFirst = 5, kGateLast = 9, kFinishModel = 10, kHacker = 11,
                         kNarrowTile = 12, kIce = 13, kClothes = 14;

    /// The written levels of the plan (read at Init); GetLevelIdx picks among them past the plan.
    std::vector<Level> levels;
    std::vector<eng::Ref<eng::SceneObject>> tilePfs;
    float TileSpawn = -15;
    float CollectableSpawn = 50;
    float GatesSpawn = 30;
    float HackerSpawn = 30;
    float IceSpawn = 20;
    float ClothesSpawn = 35;
    float BudrehModSpawn = 35;
    /// Emoji set of the reactions, 0..3, drawn at start.
    int EmojiType = 0;
    eng::Ref<eng::SceneObject> GoodCollectable, BadCollectable;
    eng::Ref<eng::SceneObject> crowdPf;
    /// The live comment feed, when the scene has one (found by type at start when unset).
    eng::Ref<CommentManager> commManager;
    eng::Ref<eng::SceneObject> goodPs, badPs, laughPs;
    /// [0] travel pickup group, [1] "Budreh" zone, [2] make-up pickup group.
    std::vector<eng::Ref<eng::SceneObject>> extraPfs;
    /// The gain pop-up template and the object the pop-ups appear under.
    eng::Ref<eng::SceneObject> plusTxt;
    eng::Ref<eng::SceneObject> adding;
    eng::Ref<eng::SceneObject> viewCount;
    eng::Ref<Girl> girl;
    eng::Ref<FollowersShow> fShow;
    eng::Ref<PlayerCollissionController> collController;
    int BX = 0;
    int preavousGateIndex = -1;
    HackerX Hacker = HackerX::a;
    float HackX = 0, hackX1 = 0, hackX2 = 0;

    void Start() override;
    void LateUpdate() override;

    /// Builds the level, then deals the contestants their records (called once by the game controller's
    /// first frame).
    void Init();
    void LoadLevel();
    /// The travel pickup group at pos (scene root); nullptr when the template is missing.
    eng::SceneObject* SpawnTravelCollect(eng::Vector3 pos);
    /// The make-up pickup group at pos (scene root); nullptr when the template is missing.
    eng::SceneObject* SpawnMakeUpCollect(eng::Vector3 pos);
    /// The index of the level record to play (not used by the build): Level - 1 while there are that
    /// many records; past them, the stored LevelIdx, redrawn (different from the stored one) when it is
    /// unset or the last level was won.
    int GetLevelIdx();
    /// Four short lines of three GoodCollectable copies named "Good" (not used by the build).
    void CreateCollectable();
    /// Three clothes pickups from z = ClothesSpawn, each previewing a different outfit of 1..4 (not used
    /// by the build).
    void SpawnClothes();
    /// Six collectable groups from z = CollectableSpawn (not used by the build).
    void CreateCollectableGroups();
    /// Fans per crowd of the i-th crowd of a row: 1 up to 6, 2 up to 12, 3 up to 18, then 4.
    static int GetCrowdNumber(int i);
    /// The gate template to use for a draw from [5, 9] after `previous`: never the same twice in a row.
    static int NextGateIndex(int draw, int previous);
    /// The same rule over a level's list of gate templates: the k-th of `pool`, or its neighbour
    /// before it (after it for the first) when that was used last; a one-template pool repeats.
    static int NextGatePair(const std::vector<int>& pool, int k, int previous);
    /// The level plan read at Init, and the level built from it.
    const LevelPlan& Plan() const { return plan_; }
    const Level& Current() const { return current_; }
    /// Whether Init has built the level, and the record of `levels` it was built from.
    bool Built() const { return built_; }
    int RecordIdx() const { return recordIdx_; }
    /// Draws a standing-hacker pattern into Hacker, HackX, hackX1, hackX2.
    void randomHackerX();

    static void Bind(eng::TypeBuilder<LevelSpawner>& t);

private:
    void LoadTemplates();
    eng::SceneObject* Place(int index, eng::Vector3 pos);
    void CreateTile(int index, float z);
    void CreateGates(float z);
    /// An emoji named `name` ("Good" or "Bad") over a gate of a pair.
    void AddEmoji(eng::Transform* gate, const char* name);
    void SpawnIce();
    void SpawnBudrehMod();
    void CreateCrowds();
    void CreateWalkingHacker(float s);
    void CreateStandingHacker(float s);
    eng::SceneObject* Extra(int index, eng::Vector3 pos, bool asChild);
    void LoadPlan();
    /// A collectable group (tilePfs index 1..4) at (x, 0, z), its good and bad items counted.
    void PlaceGroup(int index, float x, float z);
    /// The plan's look on the tiles, the sky, the fog and the sea.
    void ApplyTheme();
    /// Moves the scene's finish area to the track's end and tells the runner where to stop.
    void PlaceFinish();
    void ReportLevel() const;

    struct Counts {
        int walking = 0, standing = 0, good = 0, bad = 0;
    };
    LevelPlan plan_;
    Level current_;
    Counts counts_;
    bool built_ = false;
    int recordIdx_ = 0;
    float finishBase_ = 0;
    bool finishPlaced_ = false;
    eng::Ref<Player> player;
    bool loaded_ = false;
};

}  // namespace game
