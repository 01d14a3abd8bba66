#include "game/social/People_FinishLine.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Events.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "game/extensions/ExtensionSceneObject.h"
#include "game/gameplay/PlayerCollissionController.h"
#include "game/gameplay/PlayerMovementController.h"
#include "game/main/A.h"
#include "game/main/GameController.h"
#include "game/main/LeaderBoardData.h"
#include "game/main/ScreenFlow.h"
#include "game/social/CommentManager.h"
#include "game/social/Flash.h"
#include "game/social/Post.h"
#include "game/social/StageLights.h"

namespace game {

void People_FinishLine::Start() {
    for (StageLights* s : eng::FindObjectsOfType<StageLights>()) stageLights.emplace_back(s);
    PMC = eng::FindObjectOfType<PlayerMovementController>();
    for (int i = 0; i < kAudience && i < transform().childCount(); ++i) ChildHide(gameObject(), {i});
}

void People_FinishLine::OnTriggerEnter(eng::Collider&) {
    // The show follows the result: a level that gained nothing gets an audience that does not cheer, no
    // beams and no flash.
    // (Without a runner there is no result to follow: the stage celebrates.)
    const bool won = !A::Player() || GameController::ResultNow({}).won();
    ShowAudience(won);
    if (won)
        for (const eng::Ref<StageLights>& light : stageLights)
            if (light) light->ShowLight();
    if (woken_) return;
    woken_ = true;
    won_ = won;
    if (fireFlash && won)
        if (Flash* flash = eng::FindObjectOfType<Flash>()) flash->CameraFlash();
    // Made in this frame's Update rather than here in the physics step: behaviours made in a fixed step
    // are not started until something else is created, which could leave the card waiting for seconds.
    postDue_ = postPf.get() != nullptr;
    if (eng::Events::enabled())
        eng::Events::Emit(
            "finish", {{"audience", kAudience}, {"lights", won ? int(stageLights.size()) : 0}, {"won", won}});
}

void People_FinishLine::Update() {
    if (!postDue_) return;
    postDue_ = false;
    MakePost();
}

void People_FinishLine::ShowAudience(bool cheering) {
    for (int i = 0; i < kAudience && i < transform().childCount(); ++i) {
        eng::SceneObject& person = ChildGo(gameObject(), {i});
        person.SetActive(true);
        if (auto* animator = person.GetComponent<eng::Animator>())
            animator->SetInteger("Mode", cheering ? 1 : 0);
    }
}

void People_FinishLine::MakePost() {
    eng::SceneObject* pf = postPf.get();
    if (!pf) return;
    auto* rules = eng::FindObjectOfType<PlayerCollissionController>();
    eng::Transform* parent = postParent ? postParent.get() : rules ? &rules->transform() : nullptr;
    if (!parent) return;
    ClearViewForPost();
    eng::SceneObject& card = eng::Instantiate(*pf, parent->position(), eng::Quaternion::identity(), parent);
    if (auto* post = card.GetComponent<Post>()) {
        post->postTitleText = rules ? rules->LastTitle : "";
        post->keepOnLevelCompleted = true;
        // The stage's post is the level's verdict. A bad run's post is disliked, with the likes of a
        // stream nobody enjoyed: a tenth of its viewers, from 100 to 40,000.
        post->verdict = won_ ? 1 : 0;
        if (!won_) {
            auto* feed = eng::FindObjectOfType<CommentManager>(true);
            post->PostNumber = std::clamp((feed ? feed->watchCounter : 0) / 10, 100, 40000);
        }
    }
}

// The post is the finish's picture: at a phone's size the runner's floating name sits on its lower
// edge and the HUD board on its right side, so both leave when it comes. The result cards show the
// full board.
void People_FinishLine::ClearViewForPost() {
    LeaderBoardData::RemoveNames();
    if (ScreenFlow* screens = A::SceneScreens()) screens->HideHudBoard();
}

void People_FinishLine::Bind(eng::TypeBuilder<People_FinishLine>& t) {
    t.field("fireFlash", &People_FinishLine::fireFlash)
        .field("postPf", &People_FinishLine::postPf)
        .field("postParent", &People_FinishLine::postParent)
        .method("ShowPeople", &People_FinishLine::ShowPeople);
}

}  // namespace game
