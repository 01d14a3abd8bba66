#pragma once
// The template every app-loop backend follows (desktop window, browser, headless). A backend:
//   1. creates its surface (or none) and tells the engine its size: Screen::SetSize(w, h) and, where
//      the device has notches, Screen::SetSafeArea(rect);
//   2. owns the engine systems that need it: a UiSystem always (layout, pointer, OnGUI), and the
//      GlRenderer when there is a GL context (the headless backend has none: nothing is drawn);
//   3. feeds input before each frame: Input::InjectPointer(pressed, position) for the primary pointer
//      (mouse button or first touch; pixels from the bottom-left), InjectPointerMove, InjectText for
//      typed UTF-8 and InjectKey for editing keys;
//   4. runs one frame per Frame() call: World::Get().Frame(dt), which ends by rendering, then shows
//      the frame. Frame() never blocks and never loops, so a browser can call it from its main loop;
//   5. stops when the user closes the surface or World::Quit() was called (Frame() returns false),
//      and calls World::Shutdown() once.
// Screenshots: SaveScreenshotPNG(path) (engine/render/gl/GlRenderer.h) after a Frame() call.

namespace eng {

/// What the app loop sees of a backend.
class Backend {
public:
    virtual ~Backend() = default;
    /// One frame: events, World::Frame, present. False once the app should stop.
    virtual bool Frame() = 0;
    /// Frames run so far.
    virtual int frameCount() const = 0;
};

}  // namespace eng
