#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace eng {

/// The scene's sun: a directional light shining along its transform's forward. The renderer uses the
/// first enabled one; ambient light, sky and fog come from RenderEnvironment.
class Light : public Behaviour {
public:
    Color color = Color::white();
    float intensity = 1;

    /// The first enabled light on an active object, or nullptr.
    static Light* main();
    static void Bind(TypeBuilder<Light>& t);
};

}  // namespace eng
