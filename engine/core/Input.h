#pragma once
#include <cstdint>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace eng {

/// Keys the engine distinguishes (text fields and developer shortcuts).
enum class Key { Backspace, Delete, Enter, Escape, Left, Right, Home, End, Tab, P };

/// The primary pointer (left mouse button or first touch) and the keyboard. Backends and tests feed
/// raw events; the frame turns them into per-frame states. Positions are screen pixels, origin at
/// the bottom-left.
struct Input {
    /// The pointer went down this frame.
    static bool PointerDown();
    /// The pointer is held this frame (also on the frame it went down).
    static bool PointerHeld();
    /// The pointer went up this frame.
    static bool PointerUp();
    /// Pointer position in screen pixels (z = 0).
    static Vector3 PointerPosition();
    /// Text typed this frame (UTF-8).
    static const std::string& TextThisFrame();
    static bool KeyPressed(Key k);

    // Feeding events (backends, the headless runner, tests).
    static void InjectPointer(bool pressed, Vector2 screenPosition);
    static void InjectPointerMove(Vector2 screenPosition);
    static void InjectText(const std::string& utf8);
    static void InjectKey(Key k);
    /// Forgets every state (new world, tests).
    static void Reset();
    /// Called by the World at the start of every frame.
    static void BeginFrame();
};

/// The screen (window or canvas) size in pixels and its safe area.
struct Screen {
    static int width();
    static int height();
    static void SetSize(int width, int height);
    /// The part of the screen free of notches and rounded corners (pixels, origin bottom-left).
    static Rect safeArea();
    static void SetSafeArea(Rect r);
    /// The safe area as insets from each edge in pixels (a notch, a status bar, a home bar): it
    /// follows the screen's size when that changes. All zero is the whole screen.
    static void SetSafeAreaInsets(float top, float right, float bottom, float left);
    /// Pixels per CSS pixel (the page's device pixel ratio within its backing store's cap; 1 on the
    /// desktop): what a 44-pixel tap target means on this screen.
    static float pixelRatio();
    static void SetPixelRatio(float ratio);
};

}  // namespace eng
