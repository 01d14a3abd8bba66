/*
 * Checks that tiles take the material named by the player's materialIndex, and that an index
 * without a material logs one error and leaves the renderers alone. materialIndex is shared by all
 * tiles and is set before they are created, and the result is read after their first frame. The
 * chooser holds material names, so the tests compare names and not material objects.
 */
#include "game/gameplay/RandMatChooser.h"

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "tests/game/gameplay/TrackWorld.h"

namespace {

class MaterialChoice : public gametest::TrackWorld {};

}  // namespace

TEST_F(MaterialChoice, EveryTileTakesThePlayersMaterialVariant) {
    for (int variant : {0, 1}) {
        player->materialIndex = variant;
        eng::SceneObject& a = eng::Instantiate(eng::Resources::Require("Tiles/TIlePrefab"), {0, 0, 0},
                                               eng::Quaternion::identity());
        // The second tile shows that the choice comes from the player: tiles that chose for
        // themselves could differ from each other.
        eng::SceneObject& b = eng::Instantiate(eng::Resources::Require("Tiles/TIlePrefab"), {0, 0, 30},
                                               eng::Quaternion::identity());
        game::RandMatChooser* chooser = a.GetComponentInChildren<game::RandMatChooser>();
        ASSERT_TRUE(chooser);
        ASSERT_EQ(chooser->materials.size(), 2u);
        ASSERT_FALSE(chooser->ChildRenderers.empty());
        Frames(1);
        for (eng::SceneObject* tile : {&a, &b})
            for (auto& r : tile->GetComponentInChildren<game::RandMatChooser>()->ChildRenderers)
                EXPECT_EQ(r->sharedMaterial()->name, chooser->materials[variant]) << variant;
        // Both tiles are removed before the index changes, so the next round checks new ones.
        eng::Destroy(a);
        eng::Destroy(b);
        Frames(1);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MaterialChoice, AVariantWithoutAMaterialIsLoggedAndChangesNothing) {
    eng::SceneObject& o = eng::SceneObject::Create("Scenery");
    eng::MeshRenderer& r = o.AddComponent<eng::MeshRenderer>();
    auto before = r.sharedMaterial();
    game::RandMatChooser& c = o.AddComponent<game::RandMatChooser>();
    // With a single name only index 0 is valid, so the player's index 1 lies just past the end.
    c.materials = {"Tiles/TileA"};
    c.ChildRenderers.emplace_back(&r);
    player->materialIndex = 1;
    Frames(1);
    EXPECT_EQ(r.sharedMaterial(), before);
    ASSERT_EQ(errors.size(), 1u);
}
