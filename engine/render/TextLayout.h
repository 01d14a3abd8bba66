#pragma once
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Font.h"
#include "engine/render/RichText.h"

namespace eng {

/// Where a text sits in its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// How a text is set: size in pixels (or world units for text meshes) per em, colour, alignment,
/// wrapping at the rectangle's width, markup and line spacing.
struct TextSettings {
    float fontSize = 14;
    Color color = Color::white();
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1;
};

/// One glyph quad placed by a layout, in the rectangle's frame (y up, origin at the rectangle's
/// bottom-left), with its atlas coordinates and style.
struct GlyphQuad {
    float x0, y0, x1, y1;
    float u0, v0, u1, v1;
    Color color;
    float shear;  // italic slant: x offset of the top edge, same units as x
    bool bold;
};

/// Sets text into lines and glyph quads. Keeps its buffers between calls, so laying out the same kind
/// of text every frame does not allocate.
class TextLayout {
public:
    /// Lays text out in a rectangle of the given size (width used for wrapping and alignment, height for
    /// vertical alignment). Fills quads(), size() and lineCount().
    void Build(std::string_view text, const TextSettings& s, Vector2 rectSize, Font& font = Font::Default());
    const std::vector<GlyphQuad>& quads() const { return quads_; }
    /// Width of the widest line and the height of all lines.
    Vector2 size() const { return size_; }
    int lineCount() const { return lineCount_; }
    /// The box of the inked glyphs (quads less the distance field's padding) in the rectangle's frame;
    /// false when nothing visible was set.
    bool InkBounds(Rect& out) const;

    /// Size of a text set without a width limit (or wrapped at maxWidth when > 0).
    static Vector2 Measure(std::string_view text, const TextSettings& s, float maxWidth = 0,
                           Font& font = Font::Default());

private:
    struct Line {
        size_t begin, end;  // range in chars_
        float width;
        float height;
        float ascent;
    };
    void BreakLines(const TextSettings& s, float maxWidth, Font& font);
    std::vector<StyledChar> chars_;
    std::vector<float> advances_;
    std::vector<float> kerns_;  // kerning with the previous character
    std::vector<Line> lines_;
    std::vector<GlyphQuad> quads_;
    Vector2 size_{};
    int lineCount_ = 0;
    float inkX0_ = 0, inkY0_ = 0, inkX1_ = 0, inkY1_ = 0;
};

}  // namespace eng
