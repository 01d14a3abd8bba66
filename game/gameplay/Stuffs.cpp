/*
 * Links the active model's props to the girl: enabling a model stores it in the girl's `stuffs`,
 * replacing the previous one, and disabling it hides its props.
 */
#include "game/gameplay/Stuffs.h"

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "game/gameplay/Girl.h"

namespace game {

void Stuffs::Awake() {
    girl = eng::FindObjectOfType<Girl>(true);
}

void Stuffs::OnEnable() {
    // Searches again when Awake found no girl or the reference has since become empty.
    if (!girl) girl = eng::FindObjectOfType<Girl>(true);
    if (girl) girl->stuffs = this;
}

void Stuffs::OnDisable() {
    HideAll();
}

void Stuffs::HideAll() {
    // Pointers to the members let one loop cover the six props; unset ones are skipped.
    for (eng::Ref<eng::SceneObject>* prop : {&chemodan, &malgai, &Burger, &SelfieStick, &Book, &HandBag})
        if (*prop) (*prop)->SetActive(false);
}

void Stuffs::Bind(eng::TypeBuilder<Stuffs>& t) {
    t.field("chemodan", &Stuffs::chemodan)
        .field("malgai", &Stuffs::malgai)
        .field("Burger", &Stuffs::Burger)
        .field("SelfieStick", &Stuffs::SelfieStick)
        .field("Book", &Stuffs::Book)
        .field("HandBag", &Stuffs::HandBag);
}

}  // namespace game
