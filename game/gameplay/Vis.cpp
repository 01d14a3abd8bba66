/*
 * Gives gameplay code one way to read and write text on either kind of text component, and to
 * start particles. Where an object has both kinds, the UI text wins for reading and for setting
 * text.
 */
#include "game/gameplay/Vis.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"

namespace game::Vis {

std::string TextOf(const eng::SceneObject& o) {
    if (auto* t = o.GetComponent<eng::Text>()) return t->text;
    if (auto* m = o.GetComponent<eng::TextMesh>()) return m->text;
    return "";
}

// The result tells the caller whether there was a component to write to.
bool SetText(eng::SceneObject& o, const std::string& text) {
    if (auto* t = o.GetComponent<eng::Text>()) {
        t->text = text;
        return true;
    }
    if (auto* m = o.GetComponent<eng::TextMesh>()) {
        m->text = text;
        return true;
    }
    return false;
}

eng::Color TextColor(const eng::SceneObject& o) {
    if (auto* t = o.GetComponent<eng::Text>()) return t->color;
    if (auto* m = o.GetComponent<eng::TextMesh>()) return m->color;
    return eng::Color::white();
}

// Unlike SetText this does not stop at the first match, so an object with both components has both
// coloured.
void SetTextColor(eng::SceneObject& o, eng::Color c) {
    if (auto* t = o.GetComponent<eng::Text>()) t->color = c;
    if (auto* m = o.GetComponent<eng::TextMesh>()) m->color = c;
}

// Plays just the one system the search returns, even if there are several below o.
void PlayParticles(eng::SceneObject& o) {
    if (auto* ps = o.GetComponentInChildren<eng::ParticleSystem>(true)) ps->Play();
}

}  // namespace game::Vis
