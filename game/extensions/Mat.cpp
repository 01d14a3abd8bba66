/*
 * Searches a renderer's shared materials by name prefix and switches a material's rendering mode.
 * The mode switch first picks a complete row of settings and then writes it to the material, so
 * shader properties, keywords, queue and blend mode change together.
 */
#include "game/extensions/Mat.h"

#include "engine/render/MeshRenderer.h"

std::shared_ptr<eng::Material> Mat::FindName(eng::SceneObject& go, std::string_view name) {
    auto* renderer = go.GetComponent<eng::MeshRenderer>();
    if (!renderer) return nullptr;
    // Empty slots are skipped, and an empty name matches the first material present.
    for (const auto& m : renderer->sharedMaterials())
        if (m && std::string_view(m->name).starts_with(name)) return m;
    return nullptr;
}

void Mat::RenMode(eng::Material& mat, RenderingMode rm) {
    struct Setting {
        int src, dst, zwrite;
        bool alphaTest, alphaBlend, alphaPremultiply;
        int queue;
        eng::BlendMode blend;
    };
    Setting s;
    switch (rm) {
        case RenderingMode::Opaque:
            s = {1, 0, 1, false, false, false, -1, eng::BlendMode::Opaque};
            break;
        case RenderingMode::Cutout:
            s = {1, 0, 1, true, false, false, 2450, eng::BlendMode::Cutout};
            break;
        case RenderingMode::Fade:
            s = {5, 10, 0, false, true, false, 3000, eng::BlendMode::Fade};
            break;
        case RenderingMode::Transparent:
            s = {1, 10, 0, false, false, true, 3000, eng::BlendMode::Transparent};
            break;
        default:
            // Leaves before the first write, so an unknown mode keeps the material as it was.
            return;
    }
    mat.SetInt("_SrcBlend", s.src);
    mat.SetInt("_DstBlend", s.dst);
    mat.SetInt("_ZWrite", s.zwrite);
    // Keywords are switched off as well as on; otherwise going from Fade to Opaque would leave
    // _ALPHABLEND_ON enabled.
    auto keyword = [&](const char* k, bool on) { on ? mat.EnableKeyword(k) : mat.DisableKeyword(k); };
    keyword("_ALPHATEST_ON", s.alphaTest);
    keyword("_ALPHABLEND_ON", s.alphaBlend);
    keyword("_ALPHAPREMULTIPLY_ON", s.alphaPremultiply);
    mat.renderQueueOverride = s.queue;
    mat.blend = s.blend;
}
