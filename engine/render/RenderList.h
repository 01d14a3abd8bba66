#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Material.h"

namespace eng {

class Camera;
class DrawList2D;
class Mesh;
class Texture;
class World;

/// One object drawn by an instanced batch: its model matrix and colour.
struct DrawInstance {
    Matrix4x4 model;
    Color color;
    Color emission;
};

/// A run of instances that share mesh, sub-mesh and render state: one draw call.
struct DrawBatch {
    const Mesh* mesh;
    uint32_t subMesh;
    const Texture* texture;  // nullptr: untextured
    BlendMode blend;
    float cutoff;
    bool lit;
    bool doubleSided;
    int queue;
    uint32_t firstInstance, instanceCount;
};

/// What a frame drew, for tests, benchmarks and the developer overlay.
struct RenderStats {
    int renderers = 0;  // enabled renderers considered
    int visible = 0;    // after frustum culling
    int culled = 0;
    int drawCalls = 0;  // 3D batches
    int triangles = 0;
};

/// The 3D part of a frame for one camera, built without GL: the visible mesh renderers and blob
/// shadows after frustum culling, grouped into instanced batches (opaque ones by state, blended ones
/// back to front), plus the world texts as UI triangles. The GL renderer only uploads and draws it.
class RenderList {
public:
    void Build(const Camera& camera);
    const std::vector<DrawInstance>& instances() const { return instances_; }
    const std::vector<DrawBatch>& batches() const { return batches_; }
    const RenderStats& stats() const { return stats_; }

    /// Glyph quads of every enabled TextMesh, in world units.
    static void BuildWorldTexts(DrawList2D& out);
    /// The soft disc texture of blob shadows.
    static const std::shared_ptr<Texture>& BlobTexture();

private:
    struct Item {
        uint64_t key;
        float depth;
        int queue;
        const Mesh* mesh;
        uint32_t subMesh;
        const Material* material;
        DrawInstance instance;
    };
    std::vector<Item> items_;
    std::vector<uint32_t> order_;
    std::vector<DrawInstance> instances_;
    std::vector<DrawBatch> batches_;
    RenderStats stats_;
};

/// Every enabled mesh renderer on an active object (kept up to date by the renderers themselves).
const std::vector<class MeshRenderer*>& ActiveMeshRenderers();

}  // namespace eng
