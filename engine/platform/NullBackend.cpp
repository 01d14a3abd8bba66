#include "engine/platform/NullBackend.h"

#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/render/Debug.h"
#include "engine/ui/DrawList2D.h"
#include "engine/ui/UiSystem.h"

namespace eng {

/// Stands in for the GL renderer: runs the parts of rendering that game code can observe (OnGUI,
/// debug-line expiry) and draws nothing.
class NullRenderer : public EngineSystem {
public:
    explicit NullRenderer(UiSystem& ui) : ui_(ui), world_(&World::Get()) { world_->AddSystem(this); }
    ~NullRenderer() override {
        if (World::Exists() && &World::Get() == world_) world_->RemoveSystem(this);
    }
    void Render() override {
        list_.Clear();
        ui_.RunImmediateMode(list_, Screen::width(), Screen::height());
        Debug::EndFrame();
    }

private:
    UiSystem& ui_;
    World* world_;
    DrawList2D list_;
};

NullBackend::NullBackend(int width, int height, float frameTime) : frameTime_(frameTime) {
    Screen::SetSize(width, height);
    ui_ = std::make_unique<UiSystem>();
    renderer_ = std::make_unique<NullRenderer>(*ui_);
}

NullBackend::~NullBackend() {
    renderer_.reset();
    ui_.reset();
}

bool NullBackend::Frame() {
    World& w = World::Get();
    if (w.quitRequested()) {
        if (!shutDown_) w.Shutdown();
        shutDown_ = true;
        return false;
    }
    w.Frame(frameTime_);
    ++frames_;
    return !w.quitRequested();
}

}  // namespace eng
