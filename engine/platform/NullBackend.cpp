#include "engine/platform/NullBackend.h"

#include "engine/audio/Audio.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/render/Debug.h"
#include "engine/ui/UiSystem.h"

namespace eng {

NullBackend::NullBackend(int width, int height, float frameTime) : frameTime_(frameTime) {
    Screen::SetSize(width, height);
    ui_ = std::make_unique<UiSystem>();
    ui_->SetBuildsDrawData(false);  // nothing would draw them
    Audio::UseDevice(nullptr);      // the null device: sounds are recorded, not heard
}

NullBackend::~NullBackend() = default;

void NullBackend::SetDrawDataWanted(bool wanted) {
    ui_->SetBuildsDrawData(wanted);
}

bool NullBackend::Frame() {
    World& w = World::Get();
    if (w.quitRequested()) {
        if (!shutDown_) w.Shutdown();
        shutDown_ = true;
        return false;
    }
    w.Frame(frameTime_);
    Audio::Update(frameTime_);
    Debug::EndFrame();  // the frame is over: one-frame and expired debug lines go, as after drawing
    ++frames_;
    return !w.quitRequested();
}

}  // namespace eng
