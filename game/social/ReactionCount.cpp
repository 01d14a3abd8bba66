/*
 * Makes a reaction counter climb in small steps at random intervals of 0.1 to 0.3 seconds until it
 * passes a random target. The step size follows the comment manager's watchCounter, read anew at
 * each step.
 */
#include "game/social/ReactionCount.h"

#include <algorithm>
#include <string>

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/extensions/ExtensionSceneObject.h"
#include "game/level/LevelSpawner.h"
#include "game/social/CommentManager.h"
#include "game/social/SocialRandom.h"

namespace game {

// Bigger audiences give bigger steps: 3000 watchers add 2, 12000 add 4 and 60000 add 8.
int ReactionCount::Increment(int v) {
    if (v < 5000) return 2;
    if (v > 5000 && v < 10000) return 3;
    if (v > 10000 && v < 15000) return 4;
    if (v > 15000 && v < 20000) return 5;
    if (v > 20000 && v < 30000) return 6;
    if (v > 30000 && v < 50000) return 7;
    if (v > 50000) return 8;
    return 0;
}

void ReactionCount::Start() {
    countReaction = SocialRandom::Range(100, 500);
    if (transform().childCount() > 1) countTxt = Child<eng::Text>(gameObject(), {1});
    rndTime = SocialRandom::Range(0.1f, 0.3f);
    // The level spawner's manager is preferred; the scene search is only the fallback.
    if (LevelSpawner* ls = eng::FindObjectOfType<LevelSpawner>()) comm = ls->commManager;
    if (!comm) comm = eng::FindObjectOfType<CommentManager>();
}

void ReactionCount::Update() {
    time += eng::Time::deltaTime();
    count = std::clamp(count, 0, 500);
    // The target is tested before adding, so the last step can pass it: 300 of 300 with a step of
    // 4 ends at 304.
    if (time > rndTime && countReaction >= count) {
        count += Increment(comm ? comm->watchCounter : 0);
        time = 0;
        rndTime = SocialRandom::Range(0.1f, 0.3f);
    }
    // The label is rewritten only when the number changed.
    if (countTxt && count != shown_) {
        countTxt->text = std::to_string(count);
        shown_ = count;
    }
}

void ReactionCount::Bind(eng::TypeBuilder<ReactionCount>& t) {
    t.field("countReaction", &ReactionCount::countReaction).field("count", &ReactionCount::count);
}

}  // namespace game
