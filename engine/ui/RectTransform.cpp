/*
 * Computes an element's rect and pivot position from its parent's rect and writes the position to
 * the transform. Layout remembers what it wrote and for which parent rect, which lets the next
 * call tell an outside move from its own result. Parents must be laid out before children, since a
 * child needs the parent's finished rect. Changes to anchors or size show in rect() after the next
 * layout.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

namespace eng {

void RectTransform::Layout(const Rect& p) {
    Transform& t = transform();
    Vector2 aMin{p.x + anchorMin.x * p.width, p.y + anchorMin.y * p.height};
    Vector2 aMax{p.x + anchorMax.x * p.width, p.y + anchorMax.y * p.height};
    Vector3 lp = t.localPosition();
    // Someone moved the transform since the last layout (an animation, a game script): keep that move.
    if (hasWritten_ && (lp.x != written_.x || lp.y != written_.y) && lastParent_ == p) {
        // Solves for the offset that gives the moved position again below. If the parent rect
        // changed, this is skipped and the anchors decide.
        Vector2 ref{aMin.x + (aMax.x - aMin.x) * pivot.x, aMin.y + (aMax.y - aMin.y) * pivot.y};
        anchoredPosition = Vector2{lp.x, lp.y} - ref;
    }
    // With anchors 0 to 1 in a parent 800 wide, a sizeDelta of -20 gives 780.
    Vector2 size = (aMax - aMin) + sizeDelta;
    rect_ = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    Vector2 ref{aMin.x + (aMax.x - aMin.x) * pivot.x, aMin.y + (aMax.y - aMin.y) * pivot.y};
    Vector2 pos = ref + anchoredPosition;
    // Depth is not laid out, so z is kept.
    written_ = {pos.x, pos.y, lp.z};
    t.localPosition(written_);
    hasWritten_ = true;
    lastParent_ = p;
}

void RectTransform::LayoutRoot(Vector2 size) {
    sizeDelta = size;
    rect_ = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    const Transform& t = transform();
    out[0] = t.TransformPoint({rect_.xMin(), rect_.yMin(), 0});
    out[1] = t.TransformPoint({rect_.xMin(), rect_.yMax(), 0});
    out[2] = t.TransformPoint({rect_.xMax(), rect_.yMax(), 0});
    out[3] = t.TransformPoint({rect_.xMax(), rect_.yMin(), 0});
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    float parentSpan = axis == 0 ? lastParent_.width : lastParent_.height;
    // Uses the parent size of the last Layout. For anchors 0 to 1 and a span of 800, asking for
    // 780 stores -20.
    float anchorSpan = (axis == 0 ? anchorMax.x - anchorMin.x : anchorMax.y - anchorMin.y) * parentSpan;
    (axis == 0 ? sizeDelta.x : sizeDelta.y) = size - anchorSpan;
}

void RectTransform::StretchToParent() {
    // The pivot can stay as it is: with zero size and offset the element covers the parent for any
    // pivot.
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

void RectTransform::Bind(TypeBuilder<RectTransform>& t) {
    t.field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax)
        .field("pivot", &RectTransform::pivot)
        .field("anchoredPosition", &RectTransform::anchoredPosition)
        .field("sizeDelta", &RectTransform::sizeDelta);
}

}  // namespace eng
