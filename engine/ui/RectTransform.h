#pragma once
#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace eng {

/// Placement of a UI element inside its parent's rectangle. The anchors (0..1 of the parent rect)
/// give a reference area; `sizeDelta` is the element's size beyond that area and `anchoredPosition`
/// moves its pivot from the pivot's place in the area. The layout writes the resulting pivot into the
/// transform's local position, so the transform's world position of an element on a screen-space
/// canvas is its pixel position (origin bottom-left). Moving the transform directly (animations)
/// moves `anchoredPosition` along.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100, 100};

    /// The element's rectangle in its own local frame (pivot at the origin), as of the last layout.
    Rect rect() const { return rect_; }
    /// Corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 out[4]) const;
    /// Resizes along x (axis 0) or y (axis 1) keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    /// Stretches over the whole parent rect.
    void StretchToParent();

    /// Places this element in a parent rect (in the parent's local frame) and writes the transform.
    void Layout(const Rect& parentRect);
    /// Lays out a root (a canvas) with a fixed size centred on its transform.
    void LayoutRoot(Vector2 size);

    static void Bind(TypeBuilder<RectTransform>& t);

private:
    Rect rect_{-50, -50, 100, 100};
    Vector3 written_{};
    bool hasWritten_ = false;
    Rect lastParent_{};
};

}  // namespace eng
