#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/render/Mesh.h"
#include "game/toolkit/Tf.h"

/// A lathe model: the profile `points` (x radius, y height) revolved about y in `n` steps (Msh::RotModel)
/// into its object's mesh when UpdateMesh is called (by content or a tool; nothing calls it every frame).
class RotModel : public eng::Behaviour {
public:
    /// Closes the bottom and the top on the axis.
    bool isFill = true;
    /// Spreads the texture's v by the profile's length rather than its point count.
    bool isDisUv = true;
    /// Steps round the axis.
    int n = 8;
    /// The profile, bottom to top for a model lit from outside.
    std::vector<eng::Vector2> points{{-0.5f, -0.5f}, {-0.5f, 0.5f}};
    /// Placement of the vertices within the object.
    Tf t;

    /// Builds the lathe into the object's mesh (a MeshFilter and MeshRenderer are added when missing).
    void UpdateMesh();
    /// The mesh built, or nullptr before the first UpdateMesh.
    const std::shared_ptr<eng::Mesh>& builtMesh() const { return mesh_; }

    static void Bind(eng::TypeBuilder<RotModel>& t);

private:
    std::shared_ptr<eng::Mesh> mesh_;
};
