/*
 * Reads material files into shared Material objects and answers property lookups on them. Load
 * tries a path-keyed cache first, then parses the JSON; a std::exception on the way is logged and
 * turned into a magenta copy, which is cached like a good result. Parse hands named values to the
 * same setters that code calls, so "_Color" reaches the main colour by either route. The cache has
 * no lock, so loads and clears must not overlap across threads.
 */
#include "engine/render/Material.h"

#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneFile.h"

namespace eng {

namespace {

// A function-local static is built on the first call, so a load during static initialisation still
// finds a constructed map.
std::unordered_map<std::string, std::shared_ptr<Material>>& Cache() {
    static std::unordered_map<std::string, std::shared_ptr<Material>> c;
    return c;
}

BlendMode ParseMode(const std::string& s) {
    static const std::pair<const char*, BlendMode> modes[] = {{"Opaque", BlendMode::Opaque},
                                                              {"Cutout", BlendMode::Cutout},
                                                              {"Fade", BlendMode::Fade},
                                                              {"Transparent", BlendMode::Transparent},
                                                              {"Additive", BlendMode::Additive}};
    for (auto& [n, m] : modes)
        if (s == n) return m;
    throw FieldError("unknown blend mode \"" + s +
                     "\" (expected Opaque, Cutout, Fade, Transparent or Additive)");
}

// Absent keys keep the Material defaults, so {} gives an opaque white Standard material. An
// unknown key throws, so one misspelling rejects the whole file.
std::shared_ptr<Material> Parse(const nlohmann::json& j, const std::string& path) {
    if (!j.is_object()) throw FieldError("expected an object");
    auto m = std::make_shared<Material>();
    m->name = path;
    for (auto& [key, v] : j.items()) {
        try {
            if (key == "shader") {
                m->shader = v.get<std::string>();
            } else if (key == "color") {
                m->color = codec::ParseColor(v);
            } else if (key == "texture") {
                m->mainTexture = Texture::Load(v.get<std::string>());
            } else if (key == "mode") {
                m->blend = ParseMode(v.get<std::string>());
            } else if (key == "cutoff") {
                m->cutoff = codec::Number(v);
            } else if (key == "renderQueue") {
                m->renderQueueOverride = v.get<int>();
            } else if (key == "colors") {
                // A "_Color" entry lands in the main colour; nlohmann::json visits keys in sorted
                // order, so it overrides "color".
                for (auto& [k, c] : v.items()) m->SetColor(k, codec::ParseColor(c));
            } else if (key == "floats") {
                for (auto& [k, f] : v.items()) m->SetFloat(k, codec::Number(f));
            } else if (key == "ints") {
                for (auto& [k, i] : v.items()) m->SetInt(k, i.get<int>());
            } else if (key == "keywords") {
                for (auto& k : v) m->EnableKeyword(k.get<std::string>());
            } else {
                throw FieldError(
                    "unknown key (expected shader, color, texture, mode, cutoff, renderQueue, "
                    "colors, floats, ints or keywords)");
            }
        } catch (const nlohmann::json::exception& e) {
            // Rethrown with the key in front, so the logged message names the entry that failed.
            throw FieldError("\"" + key + "\": " + e.what());
        } catch (const FieldError& e) {
            throw FieldError("\"" + key + "\": " + e.what());
        }
    }
    return m;
}

}  // namespace

// An override of 0 counts, since only negative values fall through to the blend mode. Fade,
// Transparent and Additive share the default branch.
int Material::renderQueue() const {
    if (renderQueueOverride >= 0) return renderQueueOverride;
    switch (blend) {
        case BlendMode::Opaque:
            return kQueueGeometry;
        case BlendMode::Cutout:
            return kQueueAlphaTest;
        default:
            return kQueueTransparent;
    }
}

void Material::SetColor(const std::string& prop, Color c) {
    if (prop == "_Color")
        color = c;
    else
        colors_[prop] = c;
}

// An unset name gives clear, the same as a stored clear colour; HasProperty tells the two apart.
Color Material::GetColor(const std::string& prop) const {
    if (prop == "_Color") return color;
    auto it = colors_.find(prop);
    return it == colors_.end() ? Color::clear() : it->second;
}

// "_MainTex" is reported even while mainTexture is null, so true does not mean that a texture is
// set.
bool Material::HasProperty(const std::string& prop) const {
    return prop == "_Color" || prop == "_MainTex" || colors_.count(prop) || floats_.count(prop) ||
           ints_.count(prop);
}

float Material::GetFloat(const std::string& prop) const {
    auto it = floats_.find(prop);
    return it == floats_.end() ? 0.0f : it->second;
}

int Material::GetInt(const std::string& prop) const {
    auto it = ints_.find(prop);
    return it == ints_.end() ? 0 : it->second;
}

Color Material::emission() const {
    auto it = colors_.find("_EmissionColor");
    if (it == colors_.end() || !IsKeywordEnabled("_EMISSION")) return Color::black();
    return it->second;
}

std::shared_ptr<Material> Material::Load(const std::string& path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::shared_ptr<Material> m;
    std::string file = "materials/" + path + ".json";
    try {
        m = Parse(Resources::LoadJson(file), path);
    } catch (const std::exception& e) {
        Log::Error("Material " + Resources::PathOf(file) + " cannot be used (drawn magenta): " + e.what());
        // A copy, so that setting the name leaves the shared placeholder alone; isPlaceholder is
        // copied along with the colour.
        m = std::make_shared<Material>(*Placeholder());
        m->name = path;
    }
    // Failures are stored too: a broken file is logged once and read again only after ClearCache.
    cache[path] = m;
    return m;
}

std::shared_ptr<Material> Material::Create(Color color, BlendMode mode, std::string shaderName) {
    auto m = std::make_shared<Material>(std::move(shaderName));
    m->color = color;
    m->blend = mode;
    return m;
}

std::shared_ptr<Material> Material::Placeholder() {
    static std::shared_ptr<Material> m = [] {
        auto p = std::make_shared<Material>("Unlit");
        p->color = Color::magenta();
        p->isPlaceholder = true;
        p->name = "<placeholder>";
        return p;
    }();
    return m;
}

std::shared_ptr<Material> Material::Default() {
    static std::shared_ptr<Material> m = [] {
        auto p = std::make_shared<Material>("Standard");
        p->name = "Default-Material";
        return p;
    }();
    return m;
}

// Materials still held elsewhere survive through their shared_ptr, but the next Load of the same
// path builds a separate object.
void Material::ClearCache() {
    Cache().clear();
}

}  // namespace eng
