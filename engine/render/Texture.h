#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace eng {

/// An RGBA8 image in memory, uploaded to the GPU by the renderer when its version changes. Textures
/// come from files under assets/textures (PNG, JPEG, TGA, BMP) or are made in code (gradients, swatches).
class Texture {
public:
    Texture() = default;
    /// A texture of width x height texels, all transparent black.
    Texture(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    /// Where the texture came from ("" for textures made in code).
    const std::string& path() const { return path_; }
    /// True for the magenta stand-in of a missing or broken file.
    bool isPlaceholder() const { return placeholder_; }

    /// Texel (x, y), origin at the bottom-left; out-of-range reads give transparent black.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    /// Publishes SetPixel changes to the renderer.
    void Apply();
    /// Bilinear sampling stays on; false gives nearest-texel sampling (pixel art, gradient strips).
    bool filterBilinear = true;

    /// RGBA8 rows, bottom row first.
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    /// Direct access for bulk writers (font atlas); call Apply() afterwards.
    std::vector<uint8_t>& mutablePixels() { return pixels_; }
    uint64_t version() const { return version_; }

    /// The texture at assets/textures/<path> (extension optional), cached. A missing or unreadable
    /// file is reported once with its path and gives the magenta placeholder; never nullptr.
    static std::shared_ptr<Texture> Load(const std::string& path);
    /// The largest picture side a file may give (texels): a PNG of a few kilobytes can describe gigabytes.
    static constexpr int kMaxSide = 8192;
    /// A texture from encoded image bytes (PNG, ...); nullptr when they cannot be decoded or the picture
    /// is larger than kMaxSide either way.
    static std::shared_ptr<Texture> Decode(const uint8_t* data, size_t size, const std::string& name);
    /// The shared 4 x 4 magenta texture drawn for missing textures.
    static std::shared_ptr<Texture> Placeholder();
    /// The shared 1 x 1 white texture (untextured drawing).
    static std::shared_ptr<Texture> White();
    /// Forgets cached files (tests).
    static void ClearCache();

private:
    int width_ = 0, height_ = 0;
    std::string path_;
    bool placeholder_ = false;
    std::vector<uint8_t> pixels_;
    uint64_t version_ = NextVersion();
    static uint64_t NextVersion();
};

}  // namespace eng
