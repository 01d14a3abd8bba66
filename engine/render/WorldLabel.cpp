#include "engine/render/WorldLabel.h"

#include "engine/core/Registry.h"
#include "engine/render/MeshRenderer.h"

namespace eng {

void WorldLabel::SetLayoutFade(float fade) {
    fade_ = fade;
    if (auto* r = GetComponent<MeshRenderer>()) r->layoutFade = fade;
}

bool WorldLabel::drawn() const {
    auto* r = GetComponent<MeshRenderer>();
    return enabled() && r && r->enabled();
}

void WorldLabel::OnDisable() {
    SetLayoutFade(1);
}

void WorldLabel::Bind(TypeBuilder<WorldLabel>& t) {
    t.field("text", &WorldLabel::text).field("layoutPriority", &WorldLabel::layoutPriority);
}

}  // namespace eng
