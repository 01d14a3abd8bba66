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
    /// Reads a .ttf file, or a pre-built atlas (.atlas, see SaveAtlas); nullptr (with the reason in
    /// `error`) when it cannot be used.
    static std::unique_ptr<Font> LoadFile(const std::string& path, std::string* error = nullptr);
    /// Reads a .ttf file building only the given characters up front (instead of printable ASCII and
    /// Latin-1), as an atlas of the characters a game uses is made; others are added on first use.
    static std::unique_ptr<Font> LoadTrueType(const std::string& path, const std::vector<uint32_t>& prebuilt,
                                              std::string* error = nullptr);
    /// Writes what a text needs of this font without the TrueType data: the metrics, the glyphs built so
    /// far, the kerning between them and the atlas rows they use. The web page ships this file instead of the
    /// font. False (with the reason in `error`) when the file cannot be written or the font is the stand-in.
    bool SaveAtlas(const std::string& path, std::string* error = nullptr) const;
    /// Reads a file written by SaveAtlas; its glyphs come out exactly as the font's own. Characters
    /// outside it (a typed name in another script) come from the TrueType font `fallback`: read at the
    /// first such character on the desktop; in the browser fetched then, in the background, showing
    /// U+FFFD until it arrives. nullptr (with the reason in `error`) for a missing or broken file.
    static std::unique_ptr<Font> LoadAtlas(const std::string& path, std::string fallback,
                                           std::string* error = nullptr);
    /// Gives an atlas font its TrueType data (the fallback's bytes); false when they are not a font.
    /// Glyphs that showed U+FFFD for want of it are built again on their next use.
    bool AttachTrueType(std::vector<unsigned char> data);
    /// True when glyphs outside the pre-built set can be made now (a TrueType font is attached).
    bool hasTrueType() const { return impl_ != nullptr; }
    /// Changes when glyphs already handed out may have changed meaning (the fallback arrived and the
    /// characters that showed U+FFFD now have their own glyphs): a cached text layout compares it.
    uint32_t version() const { return version_; }
    /// DejaVu Sans from the assets folder (fonts/DejaVuSans.ttf), $SR_FONT or the system font folders.
    /// When none is found the problem is reported once and a stand-in is returned whose glyphs are
    /// boxes (drawn magenta): never nullptr.
    static Font& Default();
    /// Where Default() looks, in order.
    static std::vector<std::string> DefaultSearchPaths();
    /// A glyph atlas made at build time from the default font (SaveAtlas, as the web page ships):
    /// Default() reads it rather than drawing every glyph from the TrueType font at start, and keeps
    /// the first font of DefaultSearchPaths() as the fallback for characters outside it. Call before
    /// the first text; ignored while $SR_FONT names a font, and a file that cannot be read leaves
    /// Default() to the TrueType font (with a warning).
    static void UsePrebuiltAtlas(std::string path);

    const Glyph& GetGlyph(uint32_t codepoint);
    float Kerning(uint32_t left, uint32_t right) const;
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }  // negative
    float lineGap() const { return lineGap_; }
    /// Height of one line in em units.
    float lineHeight() const { return ascent_ - descent_ + lineGap_; }
    /// The atlas: white texels whose alpha holds the distance field (0.5 on the outline). A font read
    /// from an atlas file unpacks its texels here, on the first call: a run that only lays texts out
    /// (headless) never holds them.
    const std::shared_ptr<Texture>& atlas() const {
        if (!atlas_) UnpackAtlas();
        return atlas_;
    }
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
    void RequestFallback();

    struct Impl;
    static std::unique_ptr<Impl> ReadTrueType(std::vector<unsigned char> data);
    std::unique_ptr<Impl> impl_;
    std::string path_;
    bool placeholder_ = false;
    float ascent_ = 0.8f, descent_ = -0.2f, lineGap_ = 0;
    void UnpackAtlas() const;
    mutable std::shared_ptr<Texture> atlas_;
    // An atlas file, whose texel rows (delta-coded alpha, from packedAt_) wait until atlas() asks.
    mutable std::vector<unsigned char> packedRows_;
    size_t packedAt_ = 0;
    std::vector<Glyph> ascii_;  // 0..255 fast path
    std::vector<bool> asciiReady_;
    std::unordered_map<uint32_t, Glyph> others_;
    int shelfX_ = 1, shelfY_ = 1, shelfH_ = 0;
    // A font read from an atlas: the kerning of its glyphs (left << 32 | right), where its TrueType
    // fallback is, and whether it was asked for.
    std::unordered_map<uint64_t, float> atlasKerning_;
    std::unordered_map<uint32_t, bool> inAtlas_;  // the characters the atlas file brought
    std::vector<float> atlasAsciiKerning_;        // 128 x 128, NaN where a character is not in the atlas
    std::string fallback_;
    bool fallbackRequested_ = false;
    uint32_t version_ = 0;
};

}  // namespace eng
