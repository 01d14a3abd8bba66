#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class MeshRenderer;
}

namespace game {

/// Gives a piece of scenery the level's material variant: on its first frame every renderer of
/// `ChildRenderers` takes materials[the player's materialIndex] (drawn once per level, 0 or 1), so all
/// scenery carrying this behaviour looks alike within a level.
class RandMatChooser : public eng::Behaviour {
public:
    /// Material resource paths (assets/materials), one per variant.
    std::vector<std::string> materials;
    std::vector<eng::Ref<eng::MeshRenderer>> ChildRenderers;

    void Start() override;

    static void Bind(eng::TypeBuilder<RandMatChooser>& t);
};

}  // namespace game
