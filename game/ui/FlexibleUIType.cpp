/*
 * Paints one component of its object from the shared skin. OnSkinUI stops if the skin is missing
 * or switched off, picks a colour and a font by index, then lets type decide which component
 * receives them.
 */
#include "game/ui/FlexibleUIType.h"

#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// Returns a pointer into the list, valid while the list is unchanged: in a list of 3, index 2
// gives the last entry, while 5 and -1 both give entry 0.
template <class T>
const T* Pick(const std::vector<T>& list, int idx) {
    if (list.empty()) return nullptr;
    return &list[(idx >= 0 && size_t(idx) < list.size()) ? size_t(idx) : 0];
}

}  // namespace

void FlexibleUIType::OnSkinUI() {
    const FlexibleUIData* skin = skinData.get();
    if (!skin || !skin->isUpdate) return;
    const eng::Color* color = Pick(skin->colors, colorIdx);
    const std::string* font = Pick(skin->fonts, fontIdx);
    auto paintText = [&](bool withColor, bool withFont) {
        eng::Text* txt = GetComponent<eng::Text>();
        if (!txt) return;
        if (withColor && color) {
            // Read before the assignment, which overwrites alpha with the palette's.
            const float a = txt->color.a;
            txt->color = *color;
            if (isAplha) txt->color.a = a;
        }
        if (withFont && font) txt->font = *font;
    };
    switch (type) {
        case UIType::Image:
            if (auto* img = GetComponent<eng::Image>(); img && color) img->color = *color;
            break;
        case UIType::Text:
            paintText(true, true);
            break;
        case UIType::Shadow:
            if (auto* sh = GetComponent<eng::Shadow>(); sh && color) sh->effectColor = *color;
            break;
        case UIType::TextColor:
            paintText(true, false);
            break;
        case UIType::TextFont:
            paintText(false, true);
            break;
    }
}

void FlexibleUIType::Bind(eng::TypeBuilder<FlexibleUIType>& t) {
    t.field("uiType", &FlexibleUIType::type)
        .field("colorIdx", &FlexibleUIType::colorIdx)
        .field("fontIdx", &FlexibleUIType::fontIdx)
        .field("isAplha", &FlexibleUIType::isAplha);
}

}  // namespace game
