#pragma once
// Small helpers over the engine's visible components that gameplay code shares: texts on a UI text or
// a 3D text mesh, and particle effects. Each tolerates objects that lack the component.
#include <string>

#include "engine/math/Color.h"

namespace eng {
class SceneObject;
}

namespace game::Vis {

/// The text of the UI text or text mesh on o, or "" when it has neither.
std::string TextOf(const eng::SceneObject& o);
/// Sets the text of the UI text or text mesh on o; false when it has neither.
bool SetText(eng::SceneObject& o, const std::string& text);
/// The colour of the UI text or text mesh on o (white when it has neither).
eng::Color TextColor(const eng::SceneObject& o);
/// Sets the colour of the UI text or text mesh on o.
void SetTextColor(eng::SceneObject& o, eng::Color c);
/// Plays the particle system on o or its children (nothing when there is none).
void PlayParticles(eng::SceneObject& o);

}  // namespace game::Vis
