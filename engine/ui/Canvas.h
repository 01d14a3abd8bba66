#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace eng {

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

/// The root of a UI tree. A screen-space overlay canvas covers the screen and scales its units so that
/// the reference resolution (1080 x 1920 portrait by default) fits the screen, matching its width
/// (matchWidthOrHeight 0), its height (1) or a blend in between. A world-space canvas is a panel in
/// the 3D scene sized by its RectTransform, one unit per world unit before its transform's scale.
class Canvas : public Behaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Vector2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;
    /// When set, the reference resolution always fits inside the screen: the scale is never more than
    /// the width's or the height's, so a wide window or a narrow phone shows the whole layout (with room
    /// to spare on one axis) instead of cutting its edges.
    bool expand = false;
    /// Canvases with higher orders draw above (and receive the pointer before) lower ones.
    int sortingOrder = 0;

    /// Canvas units to screen pixels for this screen size.
    float scaleFactor() const;
    static float ScaleFactorFor(Vector2 screen, Vector2 reference, float match, bool expand = false);

    void OnEnable() override;
    void OnDisable() override;
    /// Enabled canvases on active objects, in the order they were enabled (the UI walks these each frame
    /// instead of searching the whole world). Entries of destroyed worlds test false.
    static const std::vector<Ref<Canvas>>& Enabled();

    static void Bind(TypeBuilder<Canvas>& t);
};

}  // namespace eng
