/*
 * Looks up the level's variant index on the player, loads that one material and hands it to the
 * listed renderers. It runs once, at start.
 */
#include "game/gameplay/RandMatChooser.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/gameplay/Player.h"

namespace game {

void RandMatChooser::Start() {
    Player* player = eng::FindObjectOfType<Player>();
    // Without a player the first variant is used.
    int index = player ? player->materialIndex : 0;
    // An index outside the list, which includes any index into an empty list, is logged, and the
    // renderers keep the materials they had.
    if (index < 0 || index >= int(materials.size())) {
        eng::Log::Error(gameObject().name() + ": no material variant " + std::to_string(index));
        return;
    }
    std::shared_ptr<eng::Material> m = eng::Material::Load(materials[index]);
    for (const eng::Ref<eng::MeshRenderer>& r : ChildRenderers)
        if (r) r->sharedMaterial(m);
}

void RandMatChooser::Bind(eng::TypeBuilder<RandMatChooser>& t) {
    t.field("materials", &RandMatChooser::materials).field("ChildRenderers", &RandMatChooser::ChildRenderers);
}

}  // namespace game
