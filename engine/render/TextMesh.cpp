#include "engine/render/TextMesh.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace eng {

namespace {
std::vector<TextMesh*>& Active() {
    static std::vector<TextMesh*> list;
    return list;
}
}  // namespace

const std::vector<TextMesh*>& ActiveTextMeshes() {
    return Active();
}

void TextMesh::OnEnable() {
    auto& a = Active();
    if (std::find(a.begin(), a.end(), this) != a.end()) return;
    // After every mesh of an object created no later than this one's: the objects' creation order.
    uint64_t order = gameObject().creationOrder();
    auto at = std::partition_point(
        a.begin(), a.end(), [&](const TextMesh* t) { return t->gameObject().creationOrder() <= order; });
    a.insert(at, this);
}

void TextMesh::OnDisable() {
    std::erase(Active(), this);
    layoutFade = 1;  // a hidden label is not held back by the layout
}

TextMesh::~TextMesh() {
    std::erase(Active(), this);
}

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
    // A setting that can change has to be compared here, or the old layout stays; wrap is left out
    // because it is always false.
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
    // For a 100 by 20 block, MiddleCenter (4) gives column 1, row 1 and so (-50, -10); UpperLeft
    // gives (0, -20).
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
