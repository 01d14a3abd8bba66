#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace eng {

/// Holds the mesh a MeshRenderer draws: a built-in primitive named in the scene file
/// (`"mesh": "Cube"`; Sphere, Capsule, Cylinder, Cube, Plane, Quad) or a mesh set in code.
class MeshFilter : public Component {
public:
    /// Primitive name from the scene file; ignored once a mesh is set in code.
    std::string meshName;

    /// The mesh drawn (shared with every copy of this object); nullptr when none is set. An unknown
    /// primitive name is reported once and gives nullptr.
    std::shared_ptr<Mesh> sharedMesh() const;
    void sharedMesh(std::shared_ptr<Mesh> m) { mesh_ = std::move(m); }
    /// The mesh for editing: a mesh of this object's own (a copy of a shared primitive on first use).
    std::shared_ptr<Mesh> mesh();

    static void Bind(TypeBuilder<MeshFilter>& t);

private:
    mutable std::shared_ptr<Mesh> mesh_;
    bool own_ = false;
};

}  // namespace eng
