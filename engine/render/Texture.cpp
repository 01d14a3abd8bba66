#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/ReadWholeFile.h"
#include "engine/core/Resources.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO_WARNINGS
// The formats Load looks for by extension; the decoders of the others (GIF, PSD, HDR, ...) would only
// add to the web page's download. The page decodes PNG alone: its pictures are packed by
// web/pack-assets.py, which refuses any other kind, so the other decoders would be 3 KB of brotli
// wasm that never runs.
#define STBI_ONLY_PNG
#ifndef __EMSCRIPTEN__
#define STBI_ONLY_JPEG
#define STBI_ONLY_TGA
#define STBI_ONLY_BMP
#endif
#include <stb/stb_image.h>

namespace eng {

namespace {

std::unordered_map<std::string, std::shared_ptr<Texture>>& Cache() {
    static std::unordered_map<std::string, std::shared_ptr<Texture>> c;
    return c;
}

// Values outside 0 to 1 are clamped before the cast, which would otherwise wrap. Rounds to
// nearest: 0.5 gives 127.5, stored as 128.
uint8_t ToByte(float v) {
    return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

// One counter serves all textures, so a newly constructed one does not repeat a number given out
// before. The first result is 2, which leaves 0 free to mean "not uploaded" in the renderer.
uint64_t Texture::NextVersion() {
    static std::atomic<uint64_t> counter{1};
    return counter.fetch_add(1) + 1;
}

void Texture::Apply() {
    version_ = NextVersion();
}

Texture::Texture(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(size_t(width_) * height_ * 4, 0) {}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    // Four bytes per texel, rows without padding: in a texture 4 wide, texel (1, 2) starts at byte
    // (2 * 4 + 1) * 4 = 36.
    const uint8_t* p = &pixels_[(size_t(y) * width_ + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(size_t(y) * width_ + x) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

std::shared_ptr<Texture> Texture::Decode(const uint8_t* data, size_t size, const std::string& name) {
    int w = 0, h = 0, n = 0;
    // The size is known from the header: a small file may describe a huge picture.
    if (!stbi_info_from_memory(data, int(size), &w, &h, &n) || w > kMaxSide || h > kMaxSide) return nullptr;
    stbi_set_flip_vertically_on_load(1);  // our rows run bottom-up
    uint8_t* img = stbi_load_from_memory(data, int(size), &w, &h, &n, 4);
    if (!img) return nullptr;
    auto t = std::make_shared<Texture>(w, h);
    std::copy(img, img + size_t(w) * h * 4, t->pixels_.begin());
    stbi_image_free(img);
    t->path_ = name;
    return t;
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    namespace fs = std::filesystem;
    std::string base = Resources::PathOf("textures/" + path);
    std::string found;
    for (const char* ext : {"", ".png", ".jpg", ".jpeg", ".tga", ".bmp"}) {
        std::error_code ec;
        if (fs::is_regular_file(base + ext, ec)) {
            found = base + ext;
            break;
        }
    }
    std::shared_ptr<Texture> tex;
    if (found.empty()) {
        Log::Error("Texture not found: " + base + " (drawn as a magenta placeholder)");
    } else {
        if (const std::optional<std::string> data = ReadWholeFile(found, FileLimit::kPicture))
            tex = Decode(reinterpret_cast<const uint8_t*>(data->data()), data->size(), path);
        if (!tex) Log::Error("Texture cannot be decoded: " + found + " (drawn as a magenta placeholder)");
    }
    if (!tex) {
        // Each broken path gets its own placeholder object so that its path stays visible to tools.
        auto ph = Placeholder();
        tex = std::make_shared<Texture>(*ph);
        tex->path_ = path;
    }
    cache[path] = tex;
    return tex;
}

std::shared_ptr<Texture> Texture::Placeholder() {
    static std::shared_ptr<Texture> t = [] {
        auto p = std::make_shared<Texture>(4, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) p->SetPixel(x, y, Color::magenta());
        p->placeholder_ = true;
        p->filterBilinear = false;
        p->path_ = "<placeholder>";
        return p;
    }();
    return t;
}

std::shared_ptr<Texture> Texture::White() {
    static std::shared_ptr<Texture> t = [] {
        auto p = std::make_shared<Texture>(1, 1);
        p->SetPixel(0, 0, Color::white());
        return p;
    }();
    return t;
}

// Textures still held elsewhere live on through their shared_ptr; a later Load of the same path
// makes a new object.
void Texture::ClearCache() {
    Cache().clear();
}

}  // namespace eng
