#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/main/MB.h"

namespace eng {
class Mesh;
}

namespace game {

/// The procedural meshes' sample: every Msh builder on a stand of its own, checker-textured and lit, with
/// each vertex normal drawn as a short line. The primitives come through PrimitiveShape components, the
/// vase through a RotModel, the sector, segment and tube straight from Msh. A tap switches the normals'
/// lines on and off. It turns the engine's debug lines on while it lives (a release build keeps them off
/// unless asked; this sample is there to show them).
class MeshGallery : public MB {
public:
    ~MeshGallery() override;
    /// Distance between stands.
    float spacing = 1.8f;
    /// Length of the drawn normals; 0 draws none.
    float normalLength = 0.12f;
    /// The texture every mesh wears (assets/textures).
    std::string texture = "Checker";

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Bind(eng::TypeBuilder<MeshGallery>& t);

private:
    static constexpr int kStands = 10;
    eng::SceneObject& Stand(const char* name);
    std::vector<eng::Ref<eng::SceneObject>> stands_;
    std::vector<std::shared_ptr<eng::Mesh>> meshes_;  // keeps the directly built meshes
    bool showNormals_ = true;
    void GiveBackDebugLines();
    bool askedDebugLines_ = false;
    bool debugLinesBefore_ = false;
};

}  // namespace game
