#pragma once
// The template every app-loop backend follows (desktop window, browser, headless). A backend:
//   1. creates its surface (or none) and tells the engine its size: Screen::SetSize(w, h) and, where
//      the device has notches, Screen::SetSafeArea(rect);
//   2. creates a UiSystem for the world, always (layout, pointer, OnGUI, the frame's 2D draw lists),
//      and a renderer when there is a GL context (the headless backend has none: nothing is drawn);
//   3. feeds input before each frame: Input::InjectPointer(pressed, position) for the primary pointer
//      (mouse button or first touch; pixels from the bottom-left), InjectPointerMove, InjectText for
//      typed UTF-8 and InjectKey for editing keys;
//   4. runs one frame per Frame() call: World::Frame(dt), which ends with the UI phase (the draw
//      lists are built from the live objects, OnGUI included); then hands the UI's drawData() to its
//      renderer, if any, calls Debug::EndFrame() and shows the frame. Game code runs only inside
//      World::Frame, the same in every backend. Frame() never blocks and never loops, so a browser
//      can call it from its main loop;
//   5. stops when the user closes the surface or World::Quit() was called (Frame() returns false),
//      and calls World::Shutdown() once.
// Screenshots: SaveScreenshotPNG(path) (engine/render/gl/GlRenderer.h) after a Frame() call.

namespace eng {

/// What the app loop sees of a backend.
class Backend {
public:
    virtual ~Backend() = default;
    /// One frame: events, World::Frame, drawing, present. False once the app should stop.
    virtual bool Frame() = 0;
    /// Frames run so far.
    virtual int frameCount() const = 0;
};

}  // namespace eng
