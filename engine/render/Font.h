#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"

namespace eng {

/// A TrueType font rendered into a signed-distance-field glyph atlas, so one atlas serves every text
/// size crisply. Metrics are in em units (multiply by the font size in pixels). Glyphs outside the
/// pre-built Latin-1 set are added on first use.
class Font {
public:
    /// Placement of one glyph: its quad relative to the pen on the baseline (y up), in em units,
    /// and its atlas rectangle (0..1, v up).
    struct Glyph {
        float advance = 0;
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        bool visible = false;
    };

    ~Font();
    /// Reads a .ttf file; nullptr (with the reason in `error`) when it cannot be used.
    static std::unique_ptr<Font> LoadFile(const std::string& path, std::string* error = nullptr);
    /// DejaVu Sans from the assets folder (fonts/DejaVuSans.ttf), $SR_FONT or the system font folders.
    /// When none is found the problem is reported once and a stand-in is returned whose glyphs are
    /// boxes (drawn magenta): never nullptr.
    static Font& Default();
    /// Where Default() looks, in order.
    static std::vector<std::string> DefaultSearchPaths();

    const Glyph& GetGlyph(uint32_t codepoint);
    float Kerning(uint32_t left, uint32_t right) const;
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }  // negative
    float lineGap() const { return lineGap_; }
    /// Height of one line in em units.
    float lineHeight() const { return ascent_ - descent_ + lineGap_; }
    /// The atlas: white texels whose alpha holds the distance field (0.5 on the outline).
    const std::shared_ptr<Texture>& atlas() const { return atlas_; }
    /// True for the box-glyph stand-in used when no font file was found.
    bool isPlaceholder() const { return placeholder_; }
    const std::string& path() const { return path_; }
    /// Distance-field spread as a fraction of the atlas's em size (for shader smoothing).
    static constexpr float kEmPixels = 32;
    static constexpr int kPadding = 5;

private:
    Font() = default;
    static std::unique_ptr<Font> MakePlaceholder();
    bool AddGlyph(uint32_t cp, Glyph& out);

    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string path_;
    bool placeholder_ = false;
    float ascent_ = 0.8f, descent_ = -0.2f, lineGap_ = 0;
    std::shared_ptr<Texture> atlas_;
    std::vector<Glyph> ascii_;  // 0..255 fast path
    std::vector<bool> asciiReady_;
    std::unordered_map<uint32_t, Glyph> others_;
    int shelfX_ = 1, shelfY_ = 1, shelfH_ = 0;
};

}  // namespace eng
