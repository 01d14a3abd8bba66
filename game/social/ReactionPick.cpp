#include "game/social/ReactionPick.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldLabel.h"
#include "game/level/LevelSpawner.h"
#include "game/social/EmojiArt.h"
#include "game/social/SocialRandom.h"

namespace game {

std::string ReactionPick::PictureFor(const std::string& name, int emojiType) const {
    static const std::string none;
    // Both tables are indexed by emojiType, so their order is the order of the emoji sets. "Bad"
    // has Angry for sets 2 and 3: type 3 gives Lovely or Angry.
    const std::string* good[] = {&Like, &Love, &ToLove, &Lovely};
    const std::string* bad[] = {&Poop, &Sad, &Angry, &Angry};
    if (emojiType < 0 || emojiType > 3) return none;
    if (name == "Good") return *good[emojiType];
    if (name == "Bad") return *bad[emojiType];
    return none;
}

void ReactionPick::Start() {
    eng::Transform& t = transform();
    if (t.childCount() > 1)
        PS = t.GetChild(1)->gameObject().GetComponentInChildren<eng::ParticleSystem>(true);
    SizeRnd = SocialRandom::Range(0, 100);
    if (SizeRnd <= 9 && t.position().z > 30) t.localScale({1.7f, 1.7f, 1.7f});
    LevelSpawner* ls = eng::FindObjectOfType<LevelSpawner>();
    const int type = ls ? ls->EmojiType : 0;
    if (t.childCount() == 0) return;
    eng::Transform* variants = t.GetChild(0);
    if (type >= 0 && type < variants->childCount()) variants->GetChild(type)->gameObject().SetActive(true);
    auto picture = EmojiArt::Emoji(PictureFor(gameObject().name(), type));
    if (!picture) return;
    for (eng::MeshRenderer* ren : variants->gameObject().GetComponentsInChildren<eng::MeshRenderer>(true))
        ren->material().mainTexture = picture;
    for (eng::WorldLabel* label : variants->gameObject().GetComponentsInChildren<eng::WorldLabel>(true))
        label->text = PictureFor(gameObject().name(), type);
}

void ReactionPick::Bind(eng::TypeBuilder<ReactionPick>& t) {
    t.field("Like", &ReactionPick::Like)
        .field("Poop", &ReactionPick::Poop)
        .field("Angry", &ReactionPick::Angry)
        .field("Sad", &ReactionPick::Sad)
        .field("Love", &ReactionPick::Love)
        .field("Lovely", &ReactionPick::Lovely)
        .field("ToLove", &ReactionPick::ToLove)
        .field("Wow", &ReactionPick::Wow)
        .field("haha", &ReactionPick::haha);
}

}  // namespace game
