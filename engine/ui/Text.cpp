/*
 * Draws a string as glyph quads and keeps the finished layout until something it depends on
 * changes. Populate asks layout() for the quads, which rebuilds them only when the text, size,
 * settings, font name or font version differ from the built* copies, then colours and offsets each
 * quad for the draw list. Typefaces come from a cache shared by all texts and filled on first use
 * of a name.
 */
#include "engine/ui/Text.h"

#include <filesystem>
#include <map>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/RectTransform.h"

namespace eng {

// The cached layout is left out of the copy: builtSize_ starts at -1, -1, so the copy lays itself
// out when first given a real size.
Text::Text(const Text& o)
    : Graphic(o),
      text(o.text),
      fontSize(o.fontSize),
      alignment(o.alignment),
      wrap(o.wrap),
      richText(o.richText),
      lineSpacing(o.lineSpacing),
      font(o.font) {}

Font& Text::FontNamed(const std::string& name) {
    if (name.empty()) return Font::Default();
    static std::map<std::string, std::unique_ptr<Font>> loaded;  // nullptr: looked for, not found
    // A failed name stays in the map as nullptr, so the disk is tried and the warning logged once
    // per name. Entries are never erased, which keeps the returned references valid.
    auto it = loaded.find(name);
    if (it == loaded.end()) {
        const std::filesystem::path dir = std::filesystem::path(Font::Default().path()).parent_path();
        std::string error;
        std::unique_ptr<Font> f;
        // A name with a slash or ".." is refused before a path is made of it, and the refusal is
        // cached like a failed load.
        if (name.find('/') == std::string::npos && name.find("..") == std::string::npos)
            f = Font::LoadFile((dir / (name + ".ttf")).string(), &error);
        else
            error = "a font is named by its file name alone";
        if (!f) Log::Warning("font " + name + " is not available (" + error + "); the default font is drawn");
        it = loaded.emplace(name, std::move(f)).first;
    }
    return it->second ? *it->second : Font::Default();
}

Font& Text::typeface() const {
    return FontNamed(font);
}

TextSettings Text::Settings() const {
    TextSettings s;
    s.fontSize = fontSize;
    s.color = Color::white();  // the graphic colour multiplies in at draw time, tags keep their own
    s.alignment = alignment;
    s.wrap = wrap;
    s.richText = richText;
    s.lineSpacing = lineSpacing;
    return s;
}

Vector2 Text::preferredSize() const {
    return TextLayout::Measure(text, Settings(), 0, typeface());
}

const TextLayout& Text::layout(Vector2 size) {
    TextSettings s = Settings();
    Font& face = typeface();
    // Colour is not compared because Settings() always gives white: a fade or tint change reuses
    // the same quads.
    if (builtText_ != text || builtSize_.x != size.x || builtSize_.y != size.y ||
        builtSettings_.fontSize != s.fontSize || builtSettings_.alignment != s.alignment ||
        builtSettings_.wrap != s.wrap || builtSettings_.richText != s.richText ||
        builtSettings_.lineSpacing != s.lineSpacing || builtFont_ != font ||
        builtFontVersion_ != face.version()) {
        layout_.Build(text, s, size, face);
        // Read after Build, so a version change during the build does not force another one on the
        // next call.
        builtFontVersion_ = face.version();
        builtText_ = text;
        builtFont_ = font;
        builtSize_ = size;
        builtSettings_ = s;
    }
    return layout_;
}

void Text::Populate(DrawList2D& list, const Matrix4x4& m, Color tint) {
    RectTransform* rt = rectTransform();
    if (!rt || text.empty()) return;
    Rect r = rt->rect();
    const TextLayout& l = layout(r.size());
    Color base = drawColor(tint);
    Font& face = typeface();
    const Texture* atlas = face.atlas().get();
    UiShade shade = face.isPlaceholder() ? UiShade::Texture : UiShade::Sdf;
    for (const GlyphQuad& q : l.quads()) {
        // A placeholder face ignores text and tag colours but keeps the alpha of `base`, so it
        // still fades with the graphic.
        Color c = face.isPlaceholder() ? Color::magenta() * Color(1, 1, 1, base.a) : q.color * base;
        // Quads count from the rect's bottom-left corner, while the matrix expects the rect's own
        // frame. With r.x = -100, a glyph at x0 = 10 is drawn from -90.
        list.AddQuad(m, {r.x + q.x0, r.y + q.y0}, {r.x + q.x1, r.y + q.y1}, {q.u0, q.v0}, {q.u1, q.v1}, c,
                     atlas, shade, q.bold ? 0.4f : 0.5f, q.shear);
    }
}

void Text::Bind(TypeBuilder<Text>& t) {
    t.field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .field("alignment", &Text::alignment)
        .field("wrap", &Text::wrap)
        .field("richText", &Text::richText)
        .field("lineSpacing", &Text::lineSpacing)
        .field("font", &Text::font);
}

}  // namespace eng
