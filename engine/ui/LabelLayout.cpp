#include "engine/ui/LabelLayout.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/render/TextMesh.h"
#include "engine/render/WorldLabel.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDump.h"
#include "engine/ui/YieldToWorldLabels.h"

namespace eng {

namespace {

// More than a pixel shared each way: touching boxes and antialiased edges do not count.
bool Cross(const Rect& a, const Rect& b) {
    return std::min(a.xMax(), b.xMax()) - std::max(a.x, b.x) > 1 &&
           std::min(a.yMax(), b.yMax()) - std::max(a.y, b.y) > 1;
}

bool OnScreen(const Rect& r) {
    return r.xMax() > 0 && r.yMax() > 0 && r.x < float(Screen::width()) && r.y < float(Screen::height());
}

YieldToWorldLabels* GroupOf(const Graphic& g) {
    for (const Transform* t = &g.transform(); t; t = t->parent())
        if (auto* y = t->gameObject().GetComponent<YieldToWorldLabels>(); y && y->enabled()) return y;
    return nullptr;
}

}  // namespace

void LabelLayout::Arrange(const std::vector<Graphic*>& screen, float deltaTime) {
    fixed_.clear();
    groups_.clear();
    groupRects_.clear();
    groupGraphics_.clear();
    labels_.clear();
    for (Graphic* g : screen) {
        YieldToWorldLabels* group = GroupOf(*g);
        // Texts keep their place, and so do the panels and badges drawn behind them: a label under a
        // HUD bar could not be read anyway. See-through graphics (a dimmed backdrop) do not count.
        bool text = dynamic_cast<Text*>(g) != nullptr;
        if (g->color.a <= (text || group ? 0.01f : 0.3f)) continue;
        Rect r;
        if (!UiDump::GraphicRect(*g, false, r)) continue;
        if (!group) {
            fixed_.push_back(r);
            continue;
        }
        size_t i = size_t(std::find(groups_.begin(), groups_.end(), group) - groups_.begin());
        if (i == groups_.size()) groups_.push_back(group);
        groupRects_.push_back({i, r});
        groupGraphics_.push_back({i, g});
    }
    for (TextMesh* t : ActiveTextMeshes()) {
        if (t->destroyPending()) continue;
        Rect r;
        float depth = 0;
        if (t->color.a > 0.01f && UiDump::TextMeshRect(*t, r, &depth) && OnScreen(r))
            labels_.push_back({t, nullptr, r, depth, t->layoutPriority, true});
        else
            t->layoutFade = 1;
    }
    for (WorldLabel* w : WorldLabel::Active()) {
        Rect r;
        float depth = 0;
        if (w->drawn() && UiDump::WorldLabelRect(*w, r, &depth) && OnScreen(r))
            labels_.push_back({nullptr, w, r, depth, w->layoutPriority, true});
        else
            w->SetLayoutFade(1);
    }
    std::stable_sort(labels_.begin(), labels_.end(), [](const Label& a, const Label& b) {
        if (a.priority != b.priority) return a.priority > b.priority;
        return a.depth < b.depth;
    });
    for (size_t i = 0; i < labels_.size(); ++i) {
        Label& l = labels_[i];
        for (const Rect& f : fixed_)
            if (Cross(l.rect, f)) l.kept = false;
        for (size_t j = 0; j < i && l.kept; ++j)
            if (labels_[j].kept && Cross(l.rect, labels_[j].rect)) l.kept = false;
    }
    for (size_t i = 0; i < groups_.size(); ++i) {
        YieldToWorldLabels& group = *groups_[i];
        bool covered = false;
        for (const Label& l : labels_) {
            if (!l.kept || l.priority < group.minPriority) continue;
            for (const GroupRect& gr : groupRects_)
                if (gr.group == i && Cross(l.rect, gr.rect)) covered = true;
        }
        float step = group.fadeInSeconds > 0 ? deltaTime / group.fadeInSeconds : 1;
        group.fade = covered ? 0 : std::min(1.0f, group.fade + step);
    }
    for (Label& l : labels_) {
        for (const GroupRect& gr : groupRects_) {
            const YieldToWorldLabels& group = *groups_[gr.group];
            if (l.kept && group.fade > 0 && l.priority < group.minPriority && Cross(l.rect, gr.rect))
                l.kept = false;
        }
        if (l.mesh) l.mesh->layoutFade = l.kept ? 1 : 0;
        if (l.picture) l.picture->SetLayoutFade(l.kept ? 1 : 0);
    }
    for (const auto& [i, g] : groupGraphics_) g->layoutFade = groups_[i]->fade;
}

}  // namespace eng
