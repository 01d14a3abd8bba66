#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Girl;

/// The six props of one girl model. Switching the model on makes these the girl's props; switching it
/// off hides them all, so a model change never leaves a prop floating on a hidden model.
class Stuffs : public eng::Behaviour {
public:
    eng::Ref<eng::SceneObject> chemodan;  ///< suitcase
    eng::Ref<eng::SceneObject> malgai;    ///< hat
    eng::Ref<eng::SceneObject> Burger;
    eng::Ref<eng::SceneObject> SelfieStick;
    eng::Ref<eng::SceneObject> Book;
    eng::Ref<eng::SceneObject> HandBag;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Hides every prop.
    void HideAll();

    static void Bind(eng::TypeBuilder<Stuffs>& t);

private:
    eng::Ref<Girl> girl;
};

}  // namespace game
