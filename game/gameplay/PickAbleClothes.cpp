/*
 * Keeps the visible preview in step with a stored outfit index and gives that same index to the
 * girl when the runner touches the pickup. Awake sets every preview from the index; later changes
 * go through SetCurrentClothesIndex, which switches just the old and the new one and so relies on
 * the others being hidden already.
 */
#include "game/gameplay/PickAbleClothes.h"

#include "engine/core/Events.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/Girl.h"
#include "game/level/LevelSpawner.h"
#include "game/main/MB.h"
#include "game/social/CommentManager.h"

namespace game {

void PickAbleClothes::SetCurrentClothesIndex(int index) {
    if (index < 0 || index >= int(clothes.size()) || index == currentClothesIndex) return;
    if (eng::SceneObject* shown = clothes[currentClothesIndex].get()) shown->SetActive(false);
    // An empty preview slot is skipped but the index still changes, so a touch then gives the girl
    // that outfit.
    if (eng::SceneObject* next = clothes[index].get()) next->SetActive(true);
    currentClothesIndex = index;
}

void PickAbleClothes::Awake() {
    for (int i = 0; i < int(clothes.size()); ++i)
        if (eng::SceneObject* preview = clothes[i].get()) preview->SetActive(i == currentClothesIndex);
}

void PickAbleClothes::OnTriggerEnter(eng::Collider& other) {
    if (!MB::IsPlaying()) return;  // the track acts only during the run
    if (!other.gameObject().CompareTag("Player")) return;
    LevelSpawner& ls = LevelSpawner::Instance();
    if (Girl* g = ls.girl.get()) g->ChangeGirl(currentClothesIndex, true);
    if (CommentManager* comm = ls.commManager.get()) comm->DoubleViewers();
    if (eng::Events::enabled())
        eng::Events::Emit("pickup", {{"item", "Clothes"},
                                     {"index", currentClothesIndex},
                                     {"x", transform().position().x},
                                     {"z", transform().position().z}});
    // Comes last because the event above still reads this object's position.
    eng::Destroy(gameObject());
}

void PickAbleClothes::Bind(eng::TypeBuilder<PickAbleClothes>& t) {
    t.field("clothes", &PickAbleClothes::clothes)
        .field("currentClothesIndex", &PickAbleClothes::currentClothesIndex);
}

}  // namespace game
