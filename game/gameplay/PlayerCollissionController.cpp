#include "game/gameplay/PlayerCollissionController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Events.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/extensions/ExtensionSceneObject.h"
#include "game/gameplay/AnimationController.h"
#include "game/gameplay/Girl.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/PlayerMovementController.h"
#include "game/gameplay/Vis.h"
#include "game/level/LevelSpawner.h"
#include "game/main/GameController.h"
#include "game/main/MB.h"
#include "game/social/CommentManager.h"
#include "game/social/Crowd.h"
#include "game/social/Fan.h"
#include "game/social/FollowersShow.h"
#include "game/social/TextParentMoveMent.h"

namespace game {

namespace {

// Walks down the hierarchy one child index per character, so "0/1/0/0" means child 0, then its
// child 1, then child 0 twice. Each index is a single digit: "10" would be read as child 1 and
// then child 0. A missing child gives an empty title.
std::string TitleAt(eng::SceneObject& pair, const char* path) {
    eng::Transform* t = &pair.transform();
    for (const char* p = path; *p; ++p) {
        if (*p == '/') continue;
        int index = *p - '0';
        if (!t || index >= t->childCount()) return "";
        t = t->GetChild(index);
    }
    return t ? Vis::TextOf(t->gameObject()) : "";
}

}  // namespace

void PlayerCollissionController::Start() {
    tpmm = eng::FindObjectOfType<TextParentMoveMent>();
    player = eng::FindObjectOfType<Player>();
    girl = eng::FindObjectOfType<Girl>();
    rb = GetComponent<eng::Rigidbody>();
    PMC = GetComponent<PlayerMovementController>();
    if (!comm) comm = eng::FindObjectOfType<CommentManager>(true);
    eng::Ref<PlayerCollissionController> self(this);
    Singleton<GameController>::Instance().OnGameStart.push_back([self](GameController&) {
        if (self) self->OnGameStart();
    });
}

void PlayerCollissionController::OnGameStart() {
    // Cleared first so that another game start does not list the same crowds twice.
    crowds.clear();
    for (Crowd* c : eng::FindObjectsOfType<Crowd>()) crowds.emplace_back(c);
}

void PlayerCollissionController::Update() {
    // Drops entries whose fan no longer exists. ReactFans still tests each entry, since a fan can
    // disappear between this sweep and a gate contact.
    std::erase_if(Fans, [](const eng::Ref<Fan>& f) { return !f; });
}

void PlayerCollissionController::OnTriggerEnter(eng::Collider& other) {
    // Contacts count only during the run: a runner still sliding or falling after the game over (or
    // gliding to the finish spot) must not pass gates, take collectables or change followers.
    if (!MB::IsPlaying()) return;
    const eng::SceneObject& o = other.gameObject();
    // HitHacker sets Once and nothing here clears it, so later hacker contacts have no effect.
    if (o.CompareTag("Hacker") && !Once) HitHacker(other);
    if (o.CompareTag("PositiveCollectible")) TakeCollectable(other, true);
    if (o.CompareTag("NegativeCollectible")) TakeCollectable(other, false);
    if (o.CompareTag("Door")) PassGate(other);
    if (o.CompareTag("Finish")) Singleton<GameController>::Instance().LevelCompleted();
}

// The loss is capped at what the player has saved. The "H" marker only adds a label: it is not one
// of the two markers that make InsantiateSprite destroy the object, so the hacker stays in the
// scene.
void PlayerCollissionController::HitHacker(eng::Collider& other) {
    if (player) TakeBoundedLoss(*player, kHackerLoss);
    HackerAttack = true;
    if (rb) rb->velocity({0, 0, 0});
    transform().rotation(eng::Quaternion::Euler({0, 0, 0}));
    if (player && player->animationController) player->animationController->Angry();
    InsantiateSprite(&other.gameObject(), other.transform().position(), false, "", "H", eng::Color::white());
    Once = true;
}

void PlayerCollissionController::TakeCollectable(eng::Collider& other, bool positive) {
    eng::Transform* item = other.transform().parent();
    if (tpmm) tpmm->ChangeScale = true;
    bool big = item && item->localScale().x > 1;
    const char* marker = positive ? (big ? "*" : "+") : (big ? "/" : "-");
    const int amount = FollowerChange(marker);
    if (player) player->SetFollowers(amount);
    InsantiateSprite(&other.gameObject(), other.transform().position(), positive, "", marker,
                     eng::Color::white());
    if (!item) return;
    if (item->childCount() > 0) ChildHide(item->gameObject(), {0});
    if (item->childCount() > 1) {
        eng::SceneObject& effect = ChildGo(item->gameObject(), {1});
        effect.SetActive(true);
        Vis::PlayParticles(effect);
    }
}

PlayerCollissionController::GateOutcome PlayerCollissionController::GateTaken(std::string_view pairName,
                                                                              float x) {
    if (pairName != "GreenDoor" && pairName != "RedDoor") return GateOutcome::None;
    // Running on the divider is no choice: it counts as the bad gate of both kinds of pair.
    if (std::fabs(x) < kDividerReach) return GateOutcome::Bad;
    return (pairName == "GreenDoor") == (x > 0) ? GateOutcome::Good : GateOutcome::Bad;
}

int PlayerCollissionController::FollowerChange(std::string_view kind) {
    if (kind == "+") return 200000;
    if (kind == "*") return 400000;
    if (kind == "-") return -600000;
    if (kind == "/") return -1000000;
    if (kind == "H") return -kHackerLoss;
    return 0;
}

// Takes at most what is saved, so the level's count falls by the same amount as the total: with
// 300 saved and a loss of 500, both drop by 300. The max keeps a negative total from turning the
// loss into a gain.
void PlayerCollissionController::TakeBoundedLoss(Player& p, int loss) {
    if (GameController::Followers > loss)
        p.SetFollowers(-loss);
    else
        p.SetFollowers(-std::max(GameController::Followers, 0));
}

void PlayerCollissionController::PassGate(eng::Collider& other) {
    ShowCrowdsFans();
    std::string title;
    eng::SceneObject& pair = other.gameObject();
    float x = transform().position().x;
    GateOutcome outcome = GateTaken(pair.name(), x);
    if (outcome != GateOutcome::None) {
        bool good = outcome == GateOutcome::Good;
        GoodDoor = good;
        eng::Destroy(pair);
        title = TitleAt(pair, good ? "0/0/0/0" : "0/1/0/0");
        LastTitle = title;
        if (player) {
            if (good)
                player->SetFollowers(kGateGain);
            else
                TakeBoundedLoss(*player, kBadGateLoss);
        }
        ChangeViewers(good);
        ReactFans(good);
        if (eng::Events::enabled()) {
            nlohmann::json e = {
                {"name", pair.name()},
                {"side", std::fabs(x) < kDividerReach ? "centre" : (x < 0 ? "left" : "right")},
                {"title", title},
                {"good", good}};
            if (comm) e["viewers"] = comm->watchCounter;
            eng::Events::Emit("gate", e);
        }
    }
    DoActionBasedOnDoor(title);
}

void PlayerCollissionController::ChangeViewers(bool good) {
    if (!comm) return;
    if (good)
        comm->DoubleViewers();
    else
        comm->HalveViewers();
}

void PlayerCollissionController::ReactFans(bool good) {
    eng::Vector3 here = transform().position();
    for (const eng::Ref<Fan>& ref : Fans) {
        Fan* fan = ref.get();
        // The reach is exclusive: a fan exactly kFanReach away does not react.
        if (!fan || eng::Vector3::Distance(fan->transform().position(), here) >= kFanReach) continue;
        // Switched on before the reaction, so a fan that was hidden until now can be seen
        // reacting.
        fan->gameObject().SetActive(true);
        if (good)
            fan->Positive();
        else
            fan->Negative();
    }
}

// Titles are compared exactly, including case and spaces. The activity event is sent even when
// there is no girl to act it out, but not for the titles that return early.
void PlayerCollissionController::DoActionBasedOnDoor(const std::string& doorTitleText) {
    Girl* g = girl.get();
    LevelSpawner& ls = Singleton<LevelSpawner>::Instance();
    eng::Vector3 here = transform().position();
    const std::string& t = doorTitleText;
    if (t == "Tik Tok") {
        if (g) g->TikTok();
    } else if (t == "Travel") {
        if (g) g->Travel();
        // Only the runner's z is used, so the travel items are placed from the middle of the track
        // at height 0; the make-up branch passes her full position instead.
        ls.SpawnTravelCollect({0, 0, here.z});
    } else if (t == "Food") {
        if (g) g->EatBurger();
    } else if (t == "Selfie") {
        if (g) g->Selfie();
    } else if (t == "Work") {
        if (g) g->WorkWalk();
    } else if (t == "Home Work") {
        if (g) g->BookWalk();
    } else if (t == "Make Up") {
        ls.SpawnMakeUpCollect(here);
    } else if (t == "Bikini" || t == "Dinner" || t == "Smoke") {
        return;  // these titles change followers and viewers only
    } else {
        eng::Log::Error("UnExpected Door" + t);
        return;
    }
    if (eng::Events::enabled()) eng::Events::Emit("activity", {{"title", t}});
}

void PlayerCollissionController::ShowCrowdsFans() {
    // Raised before the loop, so the first gate passes 1 to the crowds.
    crowdFanCounte += 1;
    for (const eng::Ref<Crowd>& crowd : crowds)
        if (crowd) crowd->ShowFans(crowdFanCounte);
}

// Only the marker and the object matter; the unnamed parameters are ignored.
void PlayerCollissionController::InsantiateSprite(eng::SceneObject* destroyObject, eng::Vector3, bool,
                                                  const std::string&, const std::string& Name, eng::Color) {
    if (tpmm) tpmm->AddLabel(Name);
    if ((Name == "*" || Name == "/") && destroyObject) eng::Destroy(*destroyObject);
}

void PlayerCollissionController::PMCNomral() {
    if (!PMC) return;
    PMC->speed = 50;
    PMC->HorizontalContolAble = true;
    // Taken anew as control is given back, so steering does not start from an older value.
    PMC->moustartPos = MB::MP();
    if (player && player->animationController) player->animationController->Walk();
}

void PlayerCollissionController::SpeedZero() {
    if (PMC) PMC->speed = 0;
}

void PlayerCollissionController::PlayPs() {
    if (eng::SceneObject* ps = Singleton<LevelSpawner>::Instance().goodPs.get()) Vis::PlayParticles(*ps);
}

std::string PlayerCollissionController::ConvertToShortNumber(int number) {
    ret = Player::ShortNumber(number);
    return ret;
}

void PlayerCollissionController::OnParticleCollision(eng::SceneObject& other) {
    // Like contacts, particle hits count only during the run: cheers still in flight when the run ends
    // must not move the meter (a tier change would switch the outfit and send her running again).
    if (!MB::IsPlaying()) return;
    FollowersShow* show = Singleton<LevelSpawner>::Instance().fShow.get();
    if (!show) return;
    // A name containing both words counts as good. A bad hit is ignored while the meter is below
    // 1, but at 1 the full -2 is still passed on.
    if (other.name().find("good") != std::string::npos)
        show->SetFollower(5);
    else if (other.name().find("bad") != std::string::npos && show->followersCount >= 1)
        show->SetFollower(-2);
}

// The strings are independent of the member names, so renaming a member here does not change the
// name it is looked up by.
void PlayerCollissionController::Bind(eng::TypeBuilder<PlayerCollissionController>& t) {
    t.field("crowdFanCounte", &PlayerCollissionController::crowdFanCounte)
        .field("growthRate", &PlayerCollissionController::growthRate)
        .field("ParentOfAdding", &PlayerCollissionController::ParentOfAdding)
        .field("ParentOfLosing", &PlayerCollissionController::ParentOfLosing)
        .field("Number", &PlayerCollissionController::Number)
        .field("GoodDoor", &PlayerCollissionController::GoodDoor)
        .field("LastTitle", &PlayerCollissionController::LastTitle)
        .field("EnterDoor", &PlayerCollissionController::EnterDoor)
        .field("HackerAttack", &PlayerCollissionController::HackerAttack)
        .field("Once", &PlayerCollissionController::Once)
        .field("comm", &PlayerCollissionController::comm)
        .field("Fans", &PlayerCollissionController::Fans)
        .method("PMCNomral", &PlayerCollissionController::PMCNomral)
        .method("SpeedZero", &PlayerCollissionController::SpeedZero)
        .method("PlayPs", &PlayerCollissionController::PlayPs)
        .method("ShowCrowdsFans", &PlayerCollissionController::ShowCrowdsFans);
}

}  // namespace game
