/*
 * Looks up the named primitive when a mesh is first asked for and caches it, then swaps in a
 * private copy when a caller wants to edit.
 */
#include "engine/render/MeshFilter.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace eng {

std::shared_ptr<Mesh> MeshFilter::sharedMesh() const {
    if (!mesh_ && !meshName.empty()) {
        mesh_ = Mesh::PrimitiveByName(meshName);
        if (!mesh_) {
            // The set is shared by all filters: the lookup repeats on each call while it fails,
            // but the name is logged just once per run.
            static std::set<std::string> reported;
            if (reported.insert(meshName).second)
                Log::Error("MeshFilter on " + gameObject().Path() + ": unknown mesh \"" + meshName +
                           "\" (expected Sphere, Capsule, Cylinder, Cube, Plane or Quad)");
        }
    }
    return mesh_;
}

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (!own_) {
        auto shared = sharedMesh();
        mesh_ = shared ? std::make_shared<Mesh>(*shared) : std::make_shared<Mesh>();
        mesh_->MarkChanged();
        own_ = true;
    }
    return mesh_;
}

void MeshFilter::Bind(TypeBuilder<MeshFilter>& t) {
    t.field("mesh", &MeshFilter::meshName);
}

}  // namespace eng
