/*
 * Keeps the list of enabled renderers that RenderList::Build() walks, and works out the materials
 * of each. Scene settings become materials only when first asked for; from then on shared_ holds
 * the slots in use and owned_ marks the ones that are this renderer's private copies. The shared
 * getters hand out the slots as they are, while material() and materials() copy each slot not yet
 * owned before returning it.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/render/RenderList.h"

namespace eng {

namespace {
std::vector<MeshRenderer*>& Active() {
    static std::vector<MeshRenderer*> list;
    return list;
}
}  // namespace

const std::vector<MeshRenderer*>& ActiveMeshRenderers() {
    return Active();
}

void MeshRenderer::OnEnable() {
    auto& a = Active();
    // The search keeps a renderer that is enabled twice from being listed, and so drawn, twice.
    if (std::find(a.begin(), a.end(), this) == a.end()) a.push_back(this);
}

void MeshRenderer::OnDisable() {
    std::erase(Active(), this);
}

MeshRenderer::~MeshRenderer() {
    // The list holds bare pointers, so a renderer must leave it before its memory goes. Erasing
    // one that is not listed does nothing.
    OnDisable();
}

MeshRenderer::MeshRenderer(const MeshRenderer& o)
    : Behaviour(o),
      materialPath(o.materialPath),
      materialPaths(o.materialPaths),
      color(o.color),
      mode(o.mode),
      shader(o.shader),
      texture(o.texture),
      receiveShadows(o.receiveShadows),
      shared_(o.shared_) {}  // copies share materials until they ask for their own

void MeshRenderer::Resolve() const {
    // Once filled, the list stands: later changes to the scene settings have no effect.
    if (!shared_.empty()) return;
    if (!materialPaths.empty()) {
        for (const std::string& p : materialPaths) shared_.push_back(Material::Load(p));
    } else if (!materialPath.empty()) {
        shared_.push_back(Material::Load(materialPath));
    } else {
        auto m = Material::Create(color, mode, shader);
        if (!texture.empty()) m->mainTexture = Texture::Load(texture);
        m->name = "inline";
        shared_.push_back(m);
    }
}

const std::vector<std::shared_ptr<Material>>& MeshRenderer::sharedMaterials() const {
    Resolve();
    return shared_;
}

void MeshRenderer::sharedMaterial(std::shared_ptr<Material> m) {
    Resolve();
    shared_[0] = m ? std::move(m) : Material::Default();
    // The new material may be in use elsewhere, so the next materials() call has to copy it again.
    if (!owned_.empty()) owned_[0] = false;
}

void MeshRenderer::sharedMaterials(std::vector<std::shared_ptr<Material>> ms) {
    for (auto& m : ms)
        if (!m) m = Material::Default();
    // An empty list would send Resolve() back to the scene settings.
    if (ms.empty()) ms.push_back(Material::Default());
    shared_ = std::move(ms);
    owned_.clear();
}

Material& MeshRenderer::material() {
    return *materials()[0];
}

std::vector<std::shared_ptr<Material>>& MeshRenderer::materials() {
    Resolve();
    owned_.resize(shared_.size(), false);
    for (size_t i = 0; i < shared_.size(); ++i) {
        if (!owned_[i]) {
            shared_[i] = std::make_shared<Material>(*shared_[i]);
            shared_[i]->name += " (Instance)";
            owned_[i] = true;
        }
    }
    return shared_;
}

void MeshRenderer::Bind(TypeBuilder<MeshRenderer>& t) {
    t.field("material", &MeshRenderer::materialPath)
        .field("materials", &MeshRenderer::materialPaths)
        .field("color", &MeshRenderer::color)
        .field("mode", &MeshRenderer::mode)
        .field("shader", &MeshRenderer::shader)
        .field("texture", &MeshRenderer::texture);
}

}  // namespace eng
