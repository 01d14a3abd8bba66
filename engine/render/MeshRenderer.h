#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

namespace eng {

/// Draws the MeshFilter's mesh on the same object with one material per sub-mesh. In a scene file
/// either name material files (`"material": "Road"`, or `"materials": [...]` per sub-mesh) or describe
/// one inline with `color`, `mode`, `shader` and `texture`.
class MeshRenderer : public Behaviour {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& o);

    // Scene-file settings.
    std::string materialPath;
    std::vector<std::string> materialPaths;
    Color color = Color::white();
    BlendMode mode = BlendMode::Opaque;
    std::string shader = "Standard";
    std::string texture;
    /// Renderers on layers the camera's culling mask leaves out are not drawn.
    bool receiveShadows = true;
    /// Set by the UI's label layout for a renderer that shows a world label (WorldLabel): 0 while it is
    /// hidden so as not to cover a text, and then it is not drawn.
    float layoutFade = 1;

    /// The material of sub-mesh 0 as shared with other renderers; never nullptr.
    std::shared_ptr<Material> sharedMaterial() const { return sharedMaterials().front(); }
    void sharedMaterial(std::shared_ptr<Material> m);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const;
    void sharedMaterials(std::vector<std::shared_ptr<Material>> ms);
    /// The material of sub-mesh 0 for changing: this renderer's own copy (made on first use).
    Material& material();
    /// Own copies of every material slot.
    std::vector<std::shared_ptr<Material>>& materials();

    void OnEnable() override;
    void OnDisable() override;
    ~MeshRenderer() override;

    static void Bind(TypeBuilder<MeshRenderer>& t);

private:
    void Resolve() const;
    mutable std::vector<std::shared_ptr<Material>> shared_;
    std::vector<bool> owned_;
};

}  // namespace eng
