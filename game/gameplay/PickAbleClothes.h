#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// A clothes pickup: it previews one of the girl's outfits, and the runner touching it switches her
/// to that outfit with a spin (when it is a higher one), doubles the live viewers and removes it.
class PickAbleClothes : public eng::Behaviour {
public:
    /// One preview per outfit: clothes[i] previews the girl's model i.
    std::vector<eng::Ref<eng::SceneObject>> clothes;

    int GetCurrentClothesIndex() const { return currentClothesIndex; }
    /// Shows the preview of outfit `index` instead of the current one; a negative index, one past the
    /// last preview or the current index changes nothing.
    void SetCurrentClothesIndex(int index);

    /// Shows only the preview of `currentClothesIndex`, so a pickup placed in a scene with an index of
    /// its own previews that outfit (the template shows outfit 0).
    void Awake() override;
    void OnTriggerEnter(eng::Collider& other) override;

    static void Bind(eng::TypeBuilder<PickAbleClothes>& t);

private:
    int currentClothesIndex = 0;
};

}  // namespace game
