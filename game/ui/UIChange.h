#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/main/MB.h"

namespace eng {
class Image;
class Text;
class TextMesh;
}  // namespace eng

namespace game {

/// Fades a group and recolours a scene. Alpha() collects the texts, 3D labels and images on this
/// object and below with their alphas; every frame each collected element's alpha is its collected
/// alpha times `alpha` (meant to be animated; kept within 0..1). Color() and Font() are the scene
/// author's tools: every active element of the loaded scenes whose colour is `color` takes `color2`;
/// every UI text takes `font`.
class UIChange : public MB {
public:
    float alpha = 1;
    eng::Color color{0, 0, 0, 0};
    eng::Color color2{0, 0, 0, 0};
    /// Font for the UI texts (file name without ".ttf"; "" the default).
    std::string font;

    std::vector<eng::Ref<eng::TextMesh>> tmpLis;
    std::vector<eng::Ref<eng::Text>> txtLis;
    std::vector<eng::Ref<eng::Image>> imgLis;
    std::vector<float> tmpALis, txtALis, imgALis;

    /// Collects the group (replacing what was collected) with each element's current alpha.
    void Alpha();
    /// Replaces `color` by `color2` on every active text, 3D label and image.
    void Color();
    /// Gives every active UI text `font`.
    void Font();

    void Update() override;

    static void Bind(eng::TypeBuilder<UIChange>& t);
};

}  // namespace game
