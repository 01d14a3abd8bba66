#include "engine/render/WorldLabel.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/render/MeshRenderer.h"

namespace eng {

namespace {
std::vector<WorldLabel*>& Labels() {
    static std::vector<WorldLabel*> list;
    return list;
}
}  // namespace

const std::vector<WorldLabel*>& WorldLabel::Active() {
    return Labels();
}

void WorldLabel::OnEnable() {
    auto& a = Labels();
    if (std::find(a.begin(), a.end(), this) == a.end()) a.push_back(this);
}

void WorldLabel::SetLayoutFade(float fade) {
    fade_ = fade;
    if (auto* r = GetComponent<MeshRenderer>()) r->layoutFade = fade;
}

bool WorldLabel::drawn() const {
    auto* r = GetComponent<MeshRenderer>();
    return enabled() && r && r->enabled();
}

void WorldLabel::OnDisable() {
    std::erase(Labels(), this);
    SetLayoutFade(1);
}

WorldLabel::~WorldLabel() {
    std::erase(Labels(), this);
}

void WorldLabel::Bind(TypeBuilder<WorldLabel>& t) {
    t.field("text", &WorldLabel::text).field("layoutPriority", &WorldLabel::layoutPriority);
}

}  // namespace eng
