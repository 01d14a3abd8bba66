#include "game/social/FollowerAnim.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/Vis.h"
#include "game/main/GameController.h"
#include "game/main/LevelResult.h"
#include "game/main/MB.h"

namespace game {

void FollowerAnim::Start() {
    Player* player = eng::FindObjectOfType<Player>();
    startfollower = player ? player->startFollowers : 0;
    endfollower = GameController::Followers;
    follower = endfollower - startfollower;
    if (starttext) {
        eng::Transform* holder = transform().childCount() > 10 ? transform().GetChild(10) : &transform();
        eng::SceneObject& copy = eng::Instantiate(starttext->gameObject(), holder);
        copy.transform().position(starttext->position());
        plustextcontainer = &copy;
        // The gain with its sign: "+600k", "-100k", "0" (a level that gained nothing flies no "+").
        Vis::SetText(copy, LevelResult{0, 0, follower}.GainText());
        // The copy is kept but not shown: it would start on the very gain it copies and cross the
        // captions between the two figures; the total counting up shows the gain arriving.
        Vis::SetTextColor(copy, {1, 1, 1, 0});
    }
    StartSequence(Count());
}

eng::Sequence FollowerAnim::Count() {
    // Each part takes 100 steps of a 60th of a second, whatever the frame rate.
    double ticks = 0;
    auto advance = [&ticks](float& t) {
        for (int n = MB::Ticks60(ticks); n > 0 && t < 1; --n) t += 0.01f;
    };
    for (float t = 0; t < 1; advance(t)) {
        if (eng::SceneObject* copy = plustextcontainer.get(); copy && starttext && targettext) {
            copy->transform().position(eng::Vector3::Lerp(starttext->position(), targettext->position(), t));
            Vis::SetTextColor(*copy, {1, 1, 1, 0});
        }
        co_await eng::NextFrame{};
    }
    for (float t = 0; t < 1; advance(t)) {
        score = int(float(startfollower) + float(endfollower - startfollower) * t);
        if (followerCount) Vis::SetText(*followerCount, Player::ShortNumber(score));
        co_await eng::NextFrame{};
    }
    // The steps stop short of t = 1: the count ends on the stored total, not one step below it.
    score = endfollower;
    if (followerCount) Vis::SetText(*followerCount, Player::ShortNumber(score));
}

void FollowerAnim::Bind(eng::TypeBuilder<FollowerAnim>& t) {
    t.field("starttext", &FollowerAnim::starttext)
        .field("targettext", &FollowerAnim::targettext)
        .field("followerCount", &FollowerAnim::followerCount);
}

}  // namespace game
