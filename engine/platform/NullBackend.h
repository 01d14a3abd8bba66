#pragma once
#include <memory>

#include "engine/platform/Backend.h"

namespace eng {

class UiSystem;

/// The headless backend: no window, no GL. Frames advance by a fixed time step (1/60 s by default) so
/// runs are reproducible. The UI runs as in any backend (layout, the pointer, OnGUI, the draw lists);
/// only nothing draws the lists, so scripted presses on buttons work exactly as in a window.
class NullBackend : public Backend {
public:
    NullBackend(int width = 540, int height = 960, float frameTime = 1.0f / 60);
    ~NullBackend() override;

    bool Frame() override;
    int frameCount() const override { return frames_; }
    UiSystem& ui() { return *ui_; }

private:
    std::unique_ptr<UiSystem> ui_;
    float frameTime_;
    int frames_ = 0;
    bool shutDown_ = false;
};

}  // namespace eng
