#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/render/TextLayout.h"

namespace eng {

class Behaviour;
class DrawList2D;
class Texture;

/// What one immediate-mode call put on the screen, kept while a UI dump asks for it: the bounds in
/// screen pixels (origin bottom-left), the label's text (empty for a texture) and who drew it.
struct GUIRecord {
    Rect screen;
    std::string text;
    bool isLabel = false;
    const Behaviour* owner = nullptr;
};

/// How the immediate-mode layer draws a label: font size in pixels, colour, alignment in the
/// rectangle, wrapping, markup, an offset of the content and an optional solid background.
struct GUIStyle {
    int fontSize = 14;
    Color textColor = Color::white();
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
    bool richText = true;
    Vector2 contentOffset{};
    /// Filled behind the label when its alpha is above 0.
    Color backgroundColor = Color::clear();

    /// Size of text set in this style without wrapping (pixels).
    Vector2 CalcSize(std::string_view text) const;
    /// Height of text wrapped at width (pixels).
    float CalcHeight(std::string_view text, float width) const;
    TextSettings settings() const;
};

/// The immediate-mode drawing layer used from OnGUI: pixel coordinates with the origin at the
/// top-left and y growing downwards, a tint, and a transform matrix applied to everything drawn.
/// Calls outside OnGUI draw nothing.
struct GUI {
    /// Tint multiplied into everything drawn (textures and labels).
    static Color color;
    static Matrix4x4 matrix();
    static void matrix(const Matrix4x4& m);
    /// Draws a texture stretched over a rectangle; nullptr draws the tint as a solid rectangle.
    static void DrawTexture(const Rect& r, const Texture* texture);
    /// Draws a text into a rectangle with a style.
    static void Label(const Rect& r, std::string_view text, const GUIStyle& style);

    // Used by the UI system around the OnGUI calls. A null list draws nothing; a record list gets what
    // each call would draw (its ink, not its padding) and the behaviour set by SetOwner.
    static void Begin(DrawList2D* list, int screenWidth, int screenHeight,
                      std::vector<GUIRecord>* record = nullptr);
    static void Begin(DrawList2D& list, int screenWidth, int screenHeight) {
        Begin(&list, screenWidth, screenHeight);
    }
    static void SetOwner(const Behaviour* owner);
    static void End();
};

/// Helpers for the immediate-mode transform.
struct GUIUtility {
    /// Rotates the drawing matrix by angle degrees (clockwise on screen) around a pivot in GUI pixels.
    static void RotateAroundPivot(float angle, Vector2 pivot);
};

}  // namespace eng
