#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {

class Texture;

/// How the UI shader reads a texture.
enum class UiShade : uint8_t {
    Texture = 0,  ///< colour x texel
    Sdf = 1,      ///< colour x coverage from a distance-field glyph atlas
};

/// One vertex of the 2D/UI pass: position (screen pixels from the bottom-left for overlay lists,
/// world units for world-space canvases), texture coordinate, colour (RGBA8), shading and the
/// distance-field threshold (0.5 regular, lower for bold).
struct UiVertex {
    Vector3 pos;
    Vector2 uv;
    uint32_t rgba;
    float shade;
    float threshold;
};

/// Triangles of the UI and immediate-mode passes, batched by texture in drawing order. Rebuilt every
/// frame; it keeps its capacity, so a steady UI builds without allocating.
class DrawList2D {
public:
    struct Batch {
        const Texture* texture;
        uint32_t indexStart, indexCount;
    };

    void Clear();
    /// A quad with corners in order bottom-left, top-left, top-right, bottom-right.
    void AddQuad(const Vector3 p[4], const Vector2 uv[4], Color color, const Texture* tex,
                 UiShade shade = UiShade::Texture, float threshold = 0.5f);
    /// A quad given in a local frame and placed with a matrix.
    void AddQuad(const Matrix4x4& m, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, Color color,
                 const Texture* tex, UiShade shade = UiShade::Texture, float threshold = 0.5f,
                 float shear = 0);
    /// A triangle fan around `center` (filled radial images).
    void AddFan(const Matrix4x4& m, Vector2 center, Vector2 centerUv, const Vector2* rim,
                const Vector2* rimUv, int rimCount, Color color, const Texture* tex);

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    const std::vector<Batch>& batches() const { return batches_; }
    bool empty() const { return indices_.empty(); }

    static uint32_t Pack(Color c);

private:
    void Use(const Texture* tex, uint32_t indexCount);
    std::vector<UiVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<Batch> batches_;
};

}  // namespace eng
