#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"

namespace eng {

class DrawList2D;
class RectTransform;

/// Base of visible UI elements (images, texts): a colour and whether the pointer can hit it.
class Graphic : public Behaviour {
public:
    Color color = Color::white();
    /// Hit by the pointer (and so blocking it from what lies below, and from game taps).
    bool raycastTarget = true;
    /// Set by the UI each frame: below 1 while the element's group gives way to a world label
    /// (YieldToWorldLabels); multiplies the drawn alpha.
    float layoutFade = 1;

    /// The element's RectTransform (nullptr when it has none: it is then not drawn).
    RectTransform* rectTransform() const;
    /// Appends this element's triangles; m maps its local rect frame to the list's space.
    virtual void Populate(DrawList2D& list, const Matrix4x4& m, Color tint) = 0;
    /// Populate, beneath it the copy a Shadow on the same object asks for.
    void PopulateWithShadow(DrawList2D& list, const Matrix4x4& m, Color tint);
    /// The colour drawn: `color` times the tint of a Selectable driving this graphic.
    Color drawColor(Color tint) const {
        Color c = color * tint;
        c.a *= layoutFade;
        return c;
    }

    static void Bind(TypeBuilder<Graphic>& t);
};

}  // namespace eng
