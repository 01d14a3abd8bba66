/*
 * Alpha() takes a snapshot of the group's elements and their alphas, and Update scales that
 * snapshot every frame; until Alpha() has run the lists are empty and Update changes no element.
 * Color() and Font() work independently of the snapshot, on elements found across the world.
 */
#include "game/ui/UIChange.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// Fills two parallel lists: alphas[i] belongs to lis[i].
template <class T>
void Collect(const eng::SceneObject& root, std::vector<eng::Ref<T>>& lis, std::vector<float>& alphas) {
    lis.clear();
    alphas.clear();
    for (T* c : root.GetComponentsInChildren<T>()) {
        lis.emplace_back(c);
        alphas.push_back(c->color.a);
    }
}

template <class T>
void Fade(const std::vector<eng::Ref<T>>& lis, const std::vector<float>& alphas, float alpha) {
    for (size_t i = 0; i < lis.size() && i < alphas.size(); ++i)
        if (T* c = lis[i].get()) c->color.a = alphas[i] * alpha;
}

// The engine's approximate colour equality: the squared distance of the two as 4-vectors.
bool Same(eng::Color a, eng::Color b) {
    // The limit allows a difference of about 0.00001 in one channel, far below one 8-bit step
    // (1/255, about 0.004).
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 9.99999944e-11f;
}

template <class T>
void Recolour(eng::Color from, eng::Color to) {
    for (T* c : eng::FindObjectsOfType<T>())
        if (Same(c->color, from)) c->color = to;
}

}  // namespace

// Call it while the group is unfaded, because the alphas read here become the new full values.
void UIChange::Alpha() {
    Collect(gameObject(), tmpLis, tmpALis);
    Collect(gameObject(), txtLis, txtALis);
    Collect(gameObject(), imgLis, imgALis);
}

void UIChange::Update() {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    Fade(tmpLis, tmpALis, alpha);
    Fade(txtLis, txtALis, alpha);
    Fade(imgLis, imgALis, alpha);
}

void UIChange::Color() {
    Recolour<eng::TextMesh>(color, color2);
    Recolour<eng::Text>(color, color2);
    Recolour<eng::Image>(color, color2);
}

void UIChange::Font() {
    for (eng::Text* t : eng::FindObjectsOfType<eng::Text>()) t->font = font;
}

void UIChange::Bind(eng::TypeBuilder<UIChange>& t) {
    t.field("alpha", &UIChange::alpha)
        .field("color", &UIChange::color)
        .field("color2", &UIChange::color2)
        .field("font", &UIChange::font)
        .method("Alpha", &UIChange::Alpha)
        .method("Color", &UIChange::Color)
        .method("Font", &UIChange::Font);
}

}  // namespace game
