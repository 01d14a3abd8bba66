#pragma once
#include "engine/render/DrawList2D.h"

namespace eng {

/// The 2D triangles of one frame, built by the UI phase from the live objects and drawn by a renderer,
/// which never sees the UI itself (as immediate-mode libraries hand their draw data to a renderer
/// backend). Both lists keep their capacity from frame to frame.
struct DrawData2D {
    /// World-space canvases in world units: drawn with each camera, after its 3D pass and world texts.
    DrawList2D world;
    /// Screen-space canvases, open popups and then the OnGUI layer, in screen pixels from the
    /// bottom-left: drawn over everything, in this order.
    DrawList2D screen;

    void Clear() {
        world.Clear();
        screen.Clear();
    }
};

}  // namespace eng
