/*
 * Draws a graphic's geometry, preceded by a recoloured copy when an enabled Shadow sits on the
 * same object.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"

namespace eng {

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

void Graphic::PopulateWithShadow(DrawList2D& list, const Matrix4x4& m, Color tint) {
    if (Shadow* sh = GetComponent<Shadow>(); sh && sh->enabled()) {
        // The shadow is the same triangles offset and recoloured.
        Color saved = color;
        // Populate takes its colour from the member, so it is swapped for this pass. Alphas
        // multiply: 0.5 on a graphic at 0.8 gives 0.4.
        color = Color(sh->effectColor.r, sh->effectColor.g, sh->effectColor.b, sh->effectColor.a * saved.a);
        // Multiplying on the right keeps the offset in local units, so it turns and scales with
        // the graphic.
        Matrix4x4 offset = m * Matrix4x4::TRS({sh->effectDistance.x, sh->effectDistance.y, 0},
                                              Quaternion::identity(), Vector3::one());
        Populate(list, offset, Color::white());
        color = saved;
    }
    Populate(list, m, tint);
}

void Graphic::Bind(TypeBuilder<Graphic>& t) {
    t.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace eng
