#pragma once
#include <vector>

#include "engine/math/Rect.h"

namespace eng {

class Graphic;
class TextMesh;
class WorldLabel;
class YieldToWorldLabels;

/// Keeps texts from being drawn over one another, once a frame after the layout (UiSystem runs it).
/// Screen texts and the graphics behind them stay where they are. World labels (text meshes and the
/// pictures marked WorldLabel) are placed best first, by their `layoutPriority` and then the nearer:
/// one that would cross a screen text, a screen graphic of alpha 0.3 or more, or a label already
/// placed is hidden for the frame (`layoutFade` 0). A screen group marked YieldToWorldLabels is hidden
/// while a placed label of its priority or more lies under it, and labels below that priority give
/// way to it.
class LabelLayout {
public:
    /// `screen` holds the visible graphics of the screen-space canvases as laid out this frame.
    void Arrange(const std::vector<Graphic*>& screen, float deltaTime);

private:
    struct Label {
        TextMesh* mesh;       // a text in the world, or
        WorldLabel* picture;  // a picture that counts as a label
        Rect rect;
        float depth;
        int priority;
        bool kept;
    };
    struct GroupRect {
        size_t group;
        Rect rect;
    };
    std::vector<Rect> fixed_;
    std::vector<YieldToWorldLabels*> groups_;
    std::vector<GroupRect> groupRects_;
    std::vector<std::pair<size_t, Graphic*>> groupGraphics_;
    std::vector<Label> labels_;
};

}  // namespace eng
