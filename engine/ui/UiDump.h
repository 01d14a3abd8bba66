#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Rect.h"

namespace eng {

class Graphic;
class TextMesh;
class UiSystem;
class WorldLabel;

/// One thing on the screen that a UI dump lists.
struct UiDumpElement {
    /// The object's path ("Canvas/Hud/Followers/Text"); for what OnGUI drew, the drawing behaviour's.
    std::string path;
    /// "text", "image", "button", "input", "toggle", "slider", "dropdown" (a widget's own graphic),
    /// or "world label" (a text in the 3D scene: a text mesh or a text on a world-space canvas).
    std::string kind;
    /// The text shown; for a widget, the first text under it.
    std::string text;
    /// Screen pixels, origin at the top-left, y down. A text's rectangle is its inked glyphs, not its
    /// layout box, so two texts overlap only when their letters would.
    Rect rect;
    /// A press on it reaches an interactable widget.
    bool taps = false;
    /// For a world label: its layout priority (TextMesh::layoutPriority), which decides who gives way.
    int priority = 0;
};

/// What the player sees, listed from the layout as it stands (no draw data is needed, so a headless
/// run lists exactly what a window would show): every visible graphic of the screen-space canvases in
/// drawing order, then those of world-space canvases and every text mesh in front of the main camera,
/// then what OnGUI drew. Visible means enabled, not fully transparent, of some size, at least partly
/// on the screen and not wholly under an opaque image drawn after it (a card hides what lies under it,
/// and the world under every screen image).
class UiDump {
public:
    static std::vector<UiDumpElement> Collect(UiSystem& ui);
    /// The world labels on the screen that the label layout hid this frame so as not to cross a text
    /// (what a test needs to tell a title that gave way from one that is not there).
    static std::vector<UiDumpElement> CollectYielded();
    /// {"frame", "screen": {"width", "height", "pixelRatio", "safeArea": {x, y, width, height} (top-left
    /// origin)}, "elements": [{"path", "kind", "text", "rect": {x, y, width, height}, "taps"}, and for a
    /// world label "priority"], "yielded": [the same, for the hidden labels]}.
    static nlohmann::json ToJson(const std::vector<UiDumpElement>& elements,
                                 const std::vector<UiDumpElement>& yielded = {});
    /// Collect and ToJson in one step, for the current world's UI (an empty list when there is none).
    static nlohmann::json Current();

    // The rectangles the dump lists, in screen pixels from the bottom-left (what the label layout
    // compares too). False when there is nothing to place: no rect, no ink, or behind the camera.
    /// A graphic's rectangle: a text's inked glyphs, any other graphic's rect.
    static bool GraphicRect(Graphic& g, bool worldSpace, Rect& out);
    /// A text mesh's inked glyphs through the main camera; `depth` gets its distance along the view.
    static bool TextMeshRect(TextMesh& t, Rect& out, float* depth = nullptr);
    /// A world label's mesh bounds through the main camera; false without a mesh on its object.
    static bool WorldLabelRect(WorldLabel& w, Rect& out, float* depth = nullptr);
};

}  // namespace eng
