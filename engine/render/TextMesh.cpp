#include "engine/render/TextMesh.h"

#include "engine/core/Registry.h"

namespace eng {

TextMesh::TextMesh(const TextMesh& o)
    : Behaviour(o),
      text(o.text),
      fontSize(o.fontSize),
      characterSize(o.characterSize),
      color(o.color),
      anchor(o.anchor),
      alignment(o.alignment),
      richText(o.richText),
      lineSpacing(o.lineSpacing),
      layoutPriority(o.layoutPriority) {}

const TextLayout& TextMesh::layout() {
    TextSettings s;
    s.fontSize = fontSize * characterSize;
    s.color = color;
    s.alignment = alignment;
    s.wrap = false;
    s.richText = richText;
    s.lineSpacing = lineSpacing;
    bool same = built_ && builtText_ == text && builtSettings_.fontSize == s.fontSize &&
                builtSettings_.color == s.color && builtSettings_.alignment == s.alignment &&
                builtSettings_.richText == s.richText && builtSettings_.lineSpacing == s.lineSpacing;
    if (!same) {
        // Lay out once to learn the block size, then align lines inside that block.
        Vector2 size = TextLayout::Measure(text, s);
        layout_.Build(text, s, size);
        builtText_ = text;
        builtSettings_ = s;
        built_ = true;
    }
    return layout_;
}

Vector2 TextMesh::blockOrigin() {
    Vector2 size = layout().size();
    int col = int(anchor) % 3, row = int(anchor) / 3;
    return {-size.x * 0.5f * float(col), -size.y * (1.0f - 0.5f * float(row))};
}

void TextMesh::Bind(TypeBuilder<TextMesh>& t) {
    t.field("text", &TextMesh::text)
        .field("fontSize", &TextMesh::fontSize)
        .field("characterSize", &TextMesh::characterSize)
        .field("color", &TextMesh::color)
        .field("anchor", &TextMesh::anchor)
        .field("alignment", &TextMesh::alignment)
        .field("layoutPriority", &TextMesh::layoutPriority)
        .field("richText", &TextMesh::richText)
        .field("lineSpacing", &TextMesh::lineSpacing);
}

}  // namespace eng
