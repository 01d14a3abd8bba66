#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace eng {

/// Makes what the MeshRenderer on this object draws (an emoji over a gate, a picture sign) a label of
/// the screen's layout, as a TextMesh is: the UI dump lists it as a "world label" named `text`, and the
/// UI's label layout keeps it off screen texts and off the labels placed before it (by
/// `layoutPriority`, then the nearer), hiding the renderer for the frames it would cross one. Its
/// rectangle is the mesh's bounding box through the main camera.
class WorldLabel : public Behaviour {
public:
    /// What the dump calls the picture ("Like", say): it has no text of its own.
    std::string text;
    /// As TextMesh::layoutPriority.
    int layoutPriority = 0;

    /// Set by the UI each frame: 0 hides this object's renderer, 1 shows it.
    void SetLayoutFade(float fade);
    float layoutFade() const { return fade_; }
    /// The label is on and so is its object's renderer (a switched-off renderer shows nothing to place).
    bool drawn() const;
    /// The labels switched on, in the order they were (kept without a scan of the world each frame).
    static const std::vector<WorldLabel*>& Active();
    void OnEnable() override;
    /// A label switched off leaves its renderer shown.
    void OnDisable() override;
    ~WorldLabel() override;

    static void Bind(TypeBuilder<WorldLabel>& t);

private:
    float fade_ = 1;
};

}  // namespace eng
