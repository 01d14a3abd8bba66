#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "game/main/MB.h"

namespace game {

/// Lines both sides of a straight road along +z with buildings picked at random from the templates of
/// the resource folder "Shop", edge to edge from startZ until each side covers at least 100 units, their
/// inner faces on the road's edges (left ones unturned, right ones turned 180 degrees).
class ForwardHouseSpawner : public MB {
public:
    /// The length each side is lined to.
    static constexpr float kLineLength = 100;
    /// The resource folder the building templates come from.
    static constexpr const char* kFolder = "Shop";

    /// Width of the road the buildings flank.
    float roadWidth = 30;
    /// Length of road already lined on the left and on the right.
    float leftLen = 0;
    float rightLen = 0;
    /// z where the lining starts.
    float startZ = 0;
    /// The building templates, loaded when the object wakes. Templates without a box collider of positive
    /// depth cannot advance the lining: they are left out with one warning naming them.
    std::vector<eng::Ref<eng::SceneObject>> buildings;

    void Awake() override;
    void Start() override;

    /// Lines the left side, then the right, up to kLineLength each.
    void CreateLeftBuildings();
    /// The object's box size: its box collider's size times its world scale, component-wise ((0, 0, 0)
    /// without a box collider).
    static eng::Vector3 GetSize(const eng::SceneObject& go);
    /// The resource paths of the templates in a folder of assets/templates, sorted by name.
    static std::vector<std::string> FolderTemplates(const std::string& folder);

    static void Bind(eng::TypeBuilder<ForwardHouseSpawner>& t);

private:
    /// One building on a side; false when no template is usable.
    bool PlaceOne(float x, float& len, float yaw, bool isLeft);
};

}  // namespace game
