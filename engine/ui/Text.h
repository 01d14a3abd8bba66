#pragma once
#include <string>

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace eng {

/// A UI text: size in canvas units per em, alignment in its rect, word wrapping at the rect's width
/// (else it runs past the sides), rich-text colour tags.
class Text : public Graphic {
public:
    Text() = default;
    Text(const Text& o);

    std::string text;
    float fontSize = 40;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1;
    /// The typeface by file name without ".ttf" ("DejaVuSans-Bold"), looked for beside the default
    /// font; empty or not found (reported once per name) draws the default font.
    std::string font;

    /// The typeface this text is drawn with.
    Font& typeface() const;
    /// The typeface named `name` beside the default font, or the default font.
    static Font& FontNamed(const std::string& name);

    /// Size the text needs without wrapping (canvas units).
    Vector2 preferredSize() const;
    /// The layout as last drawn (glyph quads in the rect frame, origin at the rect's bottom-left).
    const TextLayout& layout(Vector2 rectSize);

    void Populate(DrawList2D& list, const Matrix4x4& m, Color tint) override;
    static void Bind(TypeBuilder<Text>& t);

private:
    TextSettings Settings() const;
    TextLayout layout_;
    std::string builtText_;
    TextSettings builtSettings_{};
    Vector2 builtSize_{-1, -1};
    std::string builtFont_;
    uint32_t builtFontVersion_ =
        0;  // a typed name's U+FFFD glyphs are laid out again once the fallback font arrives
};

}  // namespace eng
