#pragma once
#include <memory>

#include "engine/platform/Backend.h"

namespace eng {

class UiSystem;

/// The headless backend: no window, no GL. Frames advance by a fixed time step (1/60 s by default) so
/// runs are reproducible. The UI runs as in any backend (layout, the pointer, OnGUI), so scripted
/// presses on buttons work exactly as in a window; since nothing draws, no draw lists are built
/// unless something asks for them (SetDrawDataWanted: a test or a tool that reads the vertices).
/// The layout is kept up to date either way.
class NullBackend : public Backend {
public:
    NullBackend(int width = 540, int height = 960, float frameTime = 1.0f / 60);
    ~NullBackend() override;

    bool Frame() override;
    int frameCount() const override { return frames_; }
    UiSystem& ui() { return *ui_; }
    /// Builds the UI's draw lists each frame from now on (off by default).
    void SetDrawDataWanted(bool wanted);

private:
    std::unique_ptr<UiSystem> ui_;
    float frameTime_;
    int frames_ = 0;
    bool shutDown_ = false;
};

}  // namespace eng
