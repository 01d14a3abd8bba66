#include "game/social/Post.h"

#include <algorithm>

#include "engine/core/Events.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/extensions/ExtensionSceneObject.h"
#include "game/gameplay/Girl.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/PlayerCollissionController.h"
#include "game/gameplay/PlayerMovementController.h"
#include "game/gameplay/Vis.h"
#include "game/main/GameController.h"
#include "game/main/MB.h"
#include "game/social/PhotoChooser.h"

namespace game {

int Post::getPhotoIndexFromTitle(const std::string& t) {
    if (t == "Tik Tok") return 0;
    if (t == "Dinner" || t == "Food") return 1;
    if (t == "Make Up") return 2;
    if (t == "Selfie") return 3;
    if (t == "Travel") return 4;
    if (t == "Home Work") return 5;
    if (t == "Smoke") return 6;
    if (t == "Work") return 7;
    if (t == "Bikini") return 8;
    eng::Log::Info("default");
    return 0;
}

void Post::Start() {
    pMC = eng::FindObjectOfType<PlayerMovementController>();
    player = eng::FindObjectOfType<Player>();
    pCC = eng::FindObjectOfType<PlayerCollissionController>();
    if (pMC) pMC->IsPostActive = true;
    if (verdict != 0) PostNumber = 4000000;
    const int photo = getPhotoIndexFromTitle(postTitleText);
    if (eng::SceneObject* sets = Images.get()) {
        int model = CurrentModel();
        if (model >= 0 && model < sets->transform().childCount()) {
            eng::SceneObject& set = ChildGo(*sets, {model});
            if (auto* chooser = set.GetComponent<PhotoChooser>()) chooser->PhotoIndex = photo;
            set.SetActive(true);
        }
    }
    particleParent = eng::World::Get().FindWithTag("particleParent");
    eng::SceneObject* burst = (GoodDoor() ? randomGoodParticle : randomBadParticle).get();
    if (burst && particleParent) {
        eng::SceneObject& p = eng::Instantiate(*burst, particleParent->transform().position(),
                                               eng::Quaternion::identity(), &particleParent->transform());
        Particle = &p;
        Vis::PlayParticles(p);
        eng::Destroy(p, 5);
    }
    if (Title) Vis::SetText(*Title, postTitleText);
    if (eng::Events::enabled())
        eng::Events::Emit(
            "post", {{"phase", "start"}, {"title", postTitleText}, {"photo", photo}, {"good", GoodDoor()}});
}

int Post::CurrentModel() const {
    // The model on show: the player's ModelNum names it only where something keeps it up to date, so the
    // girl's active model is asked first.
    if (Girl* girl = eng::FindObjectOfType<Girl>())
        for (size_t i = 0; i < girl->models.size(); ++i)
            if (girl->models[i] && girl->models[i]->activeSelf()) return int(i);
    // Reached when there is no girl or none of her models is active; without a player either, the
    // first set is used.
    return player ? player->ModelNum : 0;
}

bool Post::GoodDoor() const {
    if (verdict >= 0) return verdict == 1;
    return pCC && pCC->GoodDoor;
}

void Post::Update() {
    if (GameController::State == GameState::LevelCompleted && !keepOnLevelCompleted)
        eng::Destroy(gameObject());
    // The card grows, counts and leaves in steps of a 60th of a second, whatever the frame rate.
    for (int n = MB::Ticks60(ticks_); n > 0; --n)
        if (!Step()) return;
}

bool Post::Step() {
    eng::Transform& t = transform();
    if (!starting) {
        eng::Vector3 goal =
            (t.parent() ? t.parent()->position() : eng::Vector3{}) + eng::Vector3{0, 1.72f, 0};
        float k = std::clamp(10 * MB::kTick, 0.0f, 1.0f);
        t.position(t.position() + (goal - t.position()) * k);
        eng::Vector3 s = t.localScale();
        s = {std::clamp(s.x + 0.015f, 0.1f, 0.4f), std::clamp(s.y + 0.015f, 0.1f, 0.4f), 1};
        t.localScale(s);
        if (s.x != 0.4f) return true;
        starting = true;
    }
    const int before = postNum;
    postNum = std::clamp(postNum + 70000, postNum, PostNumber);
    if (postNum > PostNumber - 1000) {
        postNum = PostNumber;
        if (before != PostNumber) Report("counted");
        ChangeScale(false);
        if (!gameObject().activeSelf() || gameObject().destroyPending()) return false;
    }
    ShowLikes();
    return true;
}

void Post::ShowLikes() {
    if (LikeText) Vis::SetText(*LikeText, ConvertToShortNumber(postNum));
    const bool good = GoodDoor();
    if (eng::SceneObject* o = (good ? Like : disLike).get()) o->SetActive(true);
}

void Post::ChangeScale(bool) {
    eng::SceneObject* likeText = LikeText.get();
    if (!likeText) return;
    eng::Transform& lt = likeText->transform();
    auto scaleLike = [&](float d) {
        eng::Vector3 s = lt.localScale();
        lt.localScale({std::clamp(s.x + d, 1.0f, 2.0f), std::clamp(s.y + d, 1.0f, 2.0f), 1});
    };
    if (!AddTextScale) scaleLike(0.2f);
    if (lt.localScale().x == 2.0f)
        AddTextScale = true;
    else if (!AddTextScale)
        return;
    scaleLike(-0.1f);
    if (lt.localScale().x != 1.0f) return;
    Timer += 1;
    if (Timer <= 50) return;
    eng::Transform& card = transform();
    eng::Vector3 s = card.localScale();
    card.localScale({std::clamp(s.x - 0.02f, 0.001f, 0.3f), std::clamp(s.y - 0.02f, 0.001f, 0.3f), 1});
    eng::Vector3 exit = exitPoint;
    if (exitRelativeToParent && card.parent()) exit = card.parent()->position() + exitPoint;
    float k = std::clamp(6 * MB::kTick, 0.0f, 1.0f);
    card.position(card.position() + (exit - card.position()) * k);
    if (card.localScale().x < 0.002f) {
        if (pMC) pMC->IsPostActive = false;
        Report("gone");
        eng::Destroy(gameObject());
    }
}

// Called is set before the rules are looked at, so a call made without them also uses up the
// post's single turn.
void Post::AddToTotalLike(bool Good) {
    if (Called) return;
    Called = true;
    if (!pCC) return;
    pCC->Number += Good ? PostNumber : -PostNumber;
}

std::string Post::ConvertToShortNumber(int number) {
    ret = Player::ShortNumber(number);
    return ret;
}

void Post::Report(const char* phase) const {
    if (eng::Events::enabled()) eng::Events::Emit("post", {{"phase", phase}, {"title", postTitleText}});
}

void Post::Bind(eng::TypeBuilder<Post>& t) {
    t.field("postTitleText", &Post::postTitleText)
        .field("Title", &Post::Title)
        .field("LikeText", &Post::LikeText)
        .field("Like", &Post::Like)
        .field("disLike", &Post::disLike)
        .field("Images", &Post::Images)
        .field("randomGoodParticle", &Post::randomGoodParticle)
        .field("randomBadParticle", &Post::randomBadParticle)
        .field("keepOnLevelCompleted", &Post::keepOnLevelCompleted)
        .field("verdict", &Post::verdict)
        .field("exitPoint", &Post::exitPoint)
        .field("exitRelativeToParent", &Post::exitRelativeToParent);
}

}  // namespace game
