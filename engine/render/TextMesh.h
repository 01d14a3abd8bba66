#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/TextLayout.h"

namespace eng {

/// A text in the 3D world (labels over characters, signs). It lies in its transform's x/y plane,
/// readable from a camera looking along the object's forward, and is drawn from both sides.
/// One em is `fontSize * characterSize` world units high.
class TextMesh : public Behaviour {
public:
    TextMesh() = default;
    TextMesh(const TextMesh& o);
    ~TextMesh() override;

    void OnEnable() override;
    void OnDisable() override;

    std::string text;
    float fontSize = 10;
    float characterSize = 0.1f;
    Color color = Color::white();
    /// Which point of the text block sits at the object's origin.
    TextAnchor anchor = TextAnchor::MiddleCenter;
    /// Alignment of lines within the block.
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool richText = true;
    float lineSpacing = 1;
    /// Which label keeps its place when two world labels (or a label and a screen text) would cross
    /// on the screen: higher first, then the nearer; the other is hidden for that frame (see UiSystem).
    int layoutPriority = 0;
    /// Set by the UI each frame: 0 while the label is hidden so as not to cross another text.
    float layoutFade = 1;

    /// The laid-out glyphs in the object's local plane (rebuilt when text or settings change).
    const TextLayout& layout();
    /// Local offset of the block's bottom-left corner that puts `anchor` at the origin.
    Vector2 blockOrigin();

    static void Bind(TypeBuilder<TextMesh>& t);

private:
    TextLayout layout_;
    std::string builtText_;
    TextSettings builtSettings_{};
    bool built_ = false;
};

/// The text meshes enabled on active objects, in their objects' creation order (the order
/// FindObjectsOfType gives), kept as they are enabled and disabled: the UI's per-frame label layout
/// reads them without walking every object.
const std::vector<TextMesh*>& ActiveTextMeshes();

}  // namespace eng
