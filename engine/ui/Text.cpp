#include "engine/ui/Text.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/RectTransform.h"

namespace eng {

Text::Text(const Text& o)
    : Graphic(o),
      text(o.text),
      fontSize(o.fontSize),
      alignment(o.alignment),
      wrap(o.wrap),
      richText(o.richText),
      lineSpacing(o.lineSpacing) {}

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
    return TextLayout::Measure(text, Settings());
}

const TextLayout& Text::layout(Vector2 size) {
    TextSettings s = Settings();
    if (builtText_ != text || builtSize_.x != size.x || builtSize_.y != size.y ||
        builtSettings_.fontSize != s.fontSize || builtSettings_.alignment != s.alignment ||
        builtSettings_.wrap != s.wrap || builtSettings_.richText != s.richText ||
        builtSettings_.lineSpacing != s.lineSpacing) {
        layout_.Build(text, s, size);
        builtText_ = text;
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
    Font& font = Font::Default();
    const Texture* atlas = font.atlas().get();
    UiShade shade = font.isPlaceholder() ? UiShade::Texture : UiShade::Sdf;
    for (const GlyphQuad& q : l.quads()) {
        Color c = font.isPlaceholder() ? Color::magenta() * Color(1, 1, 1, base.a) : q.color * base;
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
        .field("lineSpacing", &Text::lineSpacing);
}

}  // namespace eng
