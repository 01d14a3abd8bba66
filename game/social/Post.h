#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace game {

class Player;
class PlayerCollissionController;
class PlayerMovementController;

/// A social-media post over the stage: a card with a title (an activity, e.g. "Selfie"), a photo of the
/// girl's current model doing it, and a like counter. It grows in just above its parent, bursts a good
/// or bad effect, counts its likes to 4,000,000 at 70,000 a frame, pulses the number, rests 50 frames
/// and shrinks away, removing itself. A like or a dislike icon shows by the kind of the last gate taken,
/// or by `verdict` when its maker sets one (the stage's post follows the level's result; a bad post
/// counts to the PostNumber its maker gave).
/// Reaching the level-completed state removes it at once unless `keepOnLevelCompleted` is set (the
/// stage's own post, which comes to life as the level completes). Reports "post" events (phase
/// "start" with title, photo and good; "counted"; "gone").
class Post : public eng::Behaviour {
public:
    /// The post's title; set by whoever creates the post.
    std::string postTitleText;
    /// Shows the title and the like count (text mesh or UI text).
    eng::Ref<eng::SceneObject> Title, LikeText;
    /// The like and the dislike icon; one is shown while counting.
    eng::Ref<eng::SceneObject> Like, disLike;
    /// One photo set (a PhotoChooser) per girl model, indexed by the girl's model on show.
    eng::Ref<eng::SceneObject> Images;
    /// The bursts played when the post comes to life.
    eng::Ref<eng::SceneObject> randomGoodParticle, randomBadParticle;
    /// Survives the level-completed state (see the class note).
    bool keepOnLevelCompleted = false;
    /// -1: the last gate taken decides like or dislike; 1: a good post; 0: a bad one (dislike icon,
    /// bad burst, PostNumber left as its maker set it).
    int verdict = -1;
    /// Where the card flies while shrinking away: a world point, or a point relative to its parent
    /// when `exitRelativeToParent` is set.
    eng::Vector3 exitPoint{0, 10, 0};
    bool exitRelativeToParent = false;

    int postNum = 0;
    int PostNumber = 4000000;
    std::string ret;
    bool starting = false;
    bool AddTextScale = false;
    int Timer = 0;
    bool Called = false;

    void Start() override;
    void Update() override;

    /// The photo index of a title, compared exactly: "Tik Tok" 0, "Dinner" and "Food" 1, "Make Up" 2,
    /// "Selfie" 3, "Travel" 4, "Home Work" 5, "Smoke" 6, "Work" 7, "Bikini" 8; anything else 0 (and
    /// "default" in the log).
    static int getPhotoIndexFromTitle(const std::string& postTitleText);
    /// One frame of the closing animation: the like number pulses to 2 and back to 1, rests 50 frames,
    /// then the card shrinks and flies away; removed when its scale is below 0.002.
    void ChangeScale(bool Good);
    /// Once per post: adds PostNumber to the collision rules' Number when Good, else subtracts it.
    void AddToTotalLike(bool Good);
    /// The short-number form of the player, kept in `ret`.
    std::string ConvertToShortNumber(int number);

    static void Bind(eng::TypeBuilder<Post>& t);

private:
    bool Step();  // one 60th of a second; false once the card is gone
    double ticks_ = 0;
    bool GoodDoor() const;
    int CurrentModel() const;
    void ShowLikes();
    void Report(const char* phase) const;

    eng::Ref<PlayerMovementController> pMC;
    eng::Ref<PlayerCollissionController> pCC;
    eng::Ref<Player> player;
    eng::Ref<eng::SceneObject> particleParent, Particle;
};

}  // namespace game
