#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Flash;
class PlayerMovementController;
class StageLights;

/// The finish line's trigger and the stage's audience of ten (its children 0..9, hidden at start):
/// when anything enters the trigger the audience appears and cheers ("Mode" 1 on each animator) and
/// every spotlight of the scene switches its beam on. On this game's stage the same moment also fires
/// the camera flash (`fireFlash`) and brings the stage's photo post to life (`postPf`, titled with the
/// last gate taken, over `postParent`). The first wake is reported as a "finish" event.
class People_FinishLine : public eng::Behaviour {
public:
    /// Fire the scene's Flash when the stage wakes.
    bool fireFlash = false;
    /// The post template made when the stage wakes (none when unset).
    eng::Ref<eng::SceneObject> postPf;
    /// Where the post appears; the runner when unset.
    eng::Ref<eng::Transform> postParent;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;

    /// Shows the ten audience members and sets their animators' "Mode" to 1 (cheering).
    void ShowPeople() { ShowAudience(true); }
    /// Shows the ten audience members, cheering (animator "Mode" 1) or not (0).
    void ShowAudience(bool cheering);
    /// The stage woke at least once.
    bool woken() const { return woken_; }

    static void Bind(eng::TypeBuilder<People_FinishLine>& t);

    static constexpr int kAudience = 10;

private:
    void MakePost();
    void ClearViewForPost();

    std::vector<eng::Ref<StageLights>> stageLights;
    eng::Ref<PlayerMovementController> PMC;
    bool woken_ = false;
    bool won_ = true;  // the level's result when the stage woke
    bool postDue_ = false;
};

}  // namespace game
