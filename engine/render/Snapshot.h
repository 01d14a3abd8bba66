#pragma once
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Texture.h"

namespace eng {

class SceneObject;

/// How a snapshot frames its subject.
struct SnapshotSettings {
    int width = 128, height = 160;
    /// Backdrop, a vertical gradient from the top row to the bottom row.
    Color top{0.55f, 0.75f, 1, 1}, bottom{1, 0.85f, 0.9f, 1};
    /// Direction the camera looks along, in world space (towards the subject).
    Vector3 viewDirection{0, -0.2f, -1};
    /// Direction the light travels (world space); lit = ambient + (1 - ambient) * max(0, n · -light).
    Vector3 lightDirection{-0.4f, -0.8f, -0.5f};
    float ambient = 0.45f;
    /// Empty room kept around the subject's bounds (fraction of the larger half-extent).
    float margin = 0.12f;
};

/// Draws objects into a texture on the CPU: the meshes under a root as they stand now (world
/// placement, first material's colour, flat Lambert light), orthographic, framed on their bounds, with a
/// depth buffer. It needs no GL context, so it gives the same picture in a window, in the browser and
/// headless (tests read its pixels). Meant for small pictures made once (photos, icons), not per frame.
class Snapshot {
public:
    /// The picture of every active renderer under `root` plus the renderers under each of `extra`
    /// (drawn even when inactive: a prop the picture shows that the live object does not). A subject
    /// with nothing to draw gives the bare backdrop.
    static std::shared_ptr<Texture> Render(const SceneObject& root, const SnapshotSettings& settings,
                                           const std::vector<const SceneObject*>& extra = {});
};

}  // namespace eng
