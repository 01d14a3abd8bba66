/*
 * Looks up the picture for the object's emoji name once, on waking, and gives the shared texture
 * to its UI image, its mesh renderer or both.
 */
#include "game/social/EmojiImage.h"

#include "engine/core/Registry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/social/EmojiArt.h"

namespace game {

void EmojiImage::Awake() {
    auto tex = EmojiArt::Emoji(emoji);
    if (!tex) return;
    if (auto* img = GetComponent<eng::Image>()) img->SetTexture(tex);
    if (auto* ren = GetComponent<eng::MeshRenderer>()) ren->material().mainTexture = tex;
}

void EmojiImage::Bind(eng::TypeBuilder<EmojiImage>& t) {
    t.field("emoji", &EmojiImage::emoji);
}

}  // namespace game
