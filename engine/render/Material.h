#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace eng {

/// How a material's colour meets what is already drawn.
enum class BlendMode {
    Opaque,       ///< writes depth, no blending
    Cutout,       ///< opaque, texels with alpha below `cutoff` are discarded
    Fade,         ///< alpha blended, lighting fades with alpha too
    Transparent,  ///< alpha blended (glass-like: lighting kept)
    Additive,     ///< adds light (beams, glows); no depth write
};

/// Render queue bands: lower queues draw first; 2500 and above are drawn back to front.
enum RenderQueue : int {
    kQueueBackground = 1000,
    kQueueGeometry = 2000,
    kQueueAlphaTest = 2450,
    kQueueTransparent = 3000
};

/// Surface settings shared by the renderers that use it: a shader name ("Standard" lit, "Unlit"),
/// a main colour and texture, named colours, floats and integers, keywords, a render queue and a
/// blend mode. Renderers copy it on first write access, so a per-object tint never leaks into others.
class Material {
public:
    Material() = default;
    explicit Material(std::string shaderName) : shader(std::move(shaderName)) {}

    std::string name;
    std::string shader = "Standard";
    Color color = Color::white();
    std::shared_ptr<Texture> mainTexture;  // nullptr: untextured
    BlendMode blend = BlendMode::Opaque;
    float cutoff = 0.5f;
    /// -1: taken from the blend mode (2000 opaque, 2450 cutout, 3000 blended).
    int renderQueueOverride = -1;
    /// True for the magenta stand-in of a missing or malformed material file.
    bool isPlaceholder = false;

    int renderQueue() const;
    bool lit() const {
        return shader != "Unlit" && shader.rfind("Unlit/", 0) != 0 && shader.rfind("Particles/", 0) != 0;
    }

    // Named properties ("_Color", "_EmissionColor", "_Glossiness", ...). "_Color" is `color`.
    void SetColor(const std::string& prop, Color c);
    Color GetColor(const std::string& prop) const;
    bool HasProperty(const std::string& prop) const;
    void SetFloat(const std::string& prop, float v) { floats_[prop] = v; }
    float GetFloat(const std::string& prop) const;
    void SetInt(const std::string& prop, int v) { ints_[prop] = v; }
    int GetInt(const std::string& prop) const;
    void EnableKeyword(const std::string& k) { keywords_.insert(k); }
    void DisableKeyword(const std::string& k) { keywords_.erase(k); }
    bool IsKeywordEnabled(const std::string& k) const { return keywords_.count(k) != 0; }
    const std::set<std::string>& keywords() const { return keywords_; }
    /// Emission added to the lit colour ("_EmissionColor"; black when unset or the keyword is off).
    Color emission() const;

    /// The material file assets/materials/<path>.json, cached:
    /// {"shader": "Standard", "color": [r,g,b,a] | "#RRGGBB", "texture": "path", "mode": "Fade",
    ///  "cutoff": 0.5, "renderQueue": 3000, "colors": {...}, "floats": {...}, "ints": {...}, "keywords":
    ///  [...]}.
    /// A missing or malformed file is reported once with its path and gives a magenta material.
    static std::shared_ptr<Material> Load(const std::string& path);
    /// A new material of a built-in shader with a colour (code-built content, tests).
    static std::shared_ptr<Material> Create(Color color, BlendMode mode = BlendMode::Opaque,
                                            std::string shaderName = "Standard");
    /// The shared magenta material.
    static std::shared_ptr<Material> Placeholder();
    static std::shared_ptr<Material> Default();
    static void ClearCache();

private:
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
    std::map<std::string, int> ints_;
    std::set<std::string> keywords_;
};

}  // namespace eng
