#pragma once
// Mat — finding a material by name and switching a standard-shader material between its four rendering
// modes.
#include <memory>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"

/// The standard shader's rendering modes.
enum class RenderingMode : int { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };

/// Material helpers (a static class).
struct Mat {
    /// The first material, in slot order, of go's renderer whose name starts with name; nullptr when
    /// none does or go has no renderer.
    static std::shared_ptr<eng::Material> FindName(eng::SceneObject& go, std::string_view name);
    /// Sets "_SrcBlend", "_DstBlend", "_ZWrite", the alpha keywords and the render queue for the mode,
    /// and the material's blend mode so the renderer draws it that way; other values change nothing.
    static void RenMode(eng::Material& mat, RenderingMode rm);
};
