#pragma once
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "game/main/MB.h"

namespace eng {
class SceneObject;
class Texture;
}  // namespace eng

namespace game {

/// An on-screen colour chooser: a hue bar, a saturation-value square and an alpha bar, each with a
/// knob, and a swatch of the result. It makes the three gradient textures itself. A press inside one
/// of the widgets drags that widget's knob until the pointer is released (a drag keeps its widget when
/// the pointer leaves it; a press outside all three drags nothing).
///
/// Children it expects (scene content): "Hue", "Hue/Knob", "SaturationValue", "SaturationValue/Knob",
/// "Alpha", "Alpha/Knob" and "Result/Result", each widget with an Image and a RectTransform whose pivot
/// is its lower-left corner; the picker sits on a screen-space canvas.
class ColorPicker : public MB {
public:
    /// The chosen colour (with alpha).
    eng::Color Color() const { return color; }
    /// Builds the picker for a starting colour (the same as Setup).
    void Color(eng::Color value) { Setup(value); }

    /// Finds the children, makes the textures, converts the colour to hue, saturation and value,
    /// places the knobs and returns to idle.
    void Setup(eng::Color inputColor);

    /// Hue in sixths of the circle (0 red, 1 yellow, 2 green, 3 cyan, 4 blue, 5 magenta; 0..6),
    /// saturation and value in 0..1. Grey has hue 0; ties go to red, then green.
    static void RGBToHSV(eng::Color color, float& h, float& s, float& v);
    /// The pointer in go's local frame, clamped into its rectangle; true when the unclamped point
    /// lies inside the rectangle. False (result 0) for an object without a RectTransform.
    static bool GetLocalMouse(const eng::SceneObject* go, eng::Vector2& result);
    /// The size of go's rectangle (0 without a RectTransform).
    static eng::Vector2 GetWidgetSize(const eng::SceneObject* go);
    /// The object at the child path name under this object, or nullptr.
    eng::SceneObject* Go(const std::string& name) const;

    /// What the picker holds now (for the panel's tests and tools).
    float hue() const { return s.hue; }
    float saturation() const { return s.saturation; }
    float value() const { return s.value; }
    float alpha() const { return s.alpha; }
    /// True while a knob is being dragged.
    bool dragging() const { return update != &ColorPicker::Idle; }

    void Awake() override;
    void Update() override;

    static void Bind(eng::TypeBuilder<ColorPicker>& t);

private:
    // What Setup finds and makes; the state actions share it.
    struct SetupState {
        eng::Ref<eng::SceneObject> hueGo, hueKnob, satvalGo, satvalKnob, alphaGo, alphaKnob, result;
        eng::Color hueColors[6];
        eng::Color satvalColors[4];
        std::shared_ptr<eng::Texture> satvalTex;
        float hue = 0, saturation = 1, value = 1, alpha = 1;
        eng::Vector2 hueSz, satvalSz, alphaSz;
    };

    void Idle();
    void DragHue();
    void DragSatVal();
    void DragAlpha();
    void ApplyHue();
    void ApplySaturationValue();
    void ResetSatValTexture();
    // The widgets' sizes come from the UI's layout, which may run after Setup (a picker made with its
    // scene) and again when the screen changes: the knobs follow.
    void Remeasure();
    void PlaceKnobs();
    static void PlaceKnob(eng::SceneObject* knob, float x, float y, bool keepX, bool keepY);

    eng::Color color{1, 0, 0, 1};
    void (ColorPicker::*update)() = &ColorPicker::Idle;
    SetupState s;
};

}  // namespace game
