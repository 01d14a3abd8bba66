// render-sample: opens the RenderSample scene in a window.
//   render-sample [--screenshot FILE] [--frames N] [--hidden]
// With --screenshot the program runs N frames (default 5) at a fixed 1/60 s step, writes frame N as a
// PNG and exits; without it the window runs until closed.
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "engine/anim/Anim.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/platform/glfw/GlfwBackend.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"

namespace {

/// Counts presses of the sample's button and shows the count on its label.
class SampleCounter : public eng::Behaviour {
public:
    eng::Ref<eng::Text> label;
    int count = 0;
    void Clicked() {
        ++count;
        if (label) label->text = "PLAYED " + std::to_string(count);
    }
    static void Bind(eng::TypeBuilder<SampleCounter>& t) {
        t.field("label", &SampleCounter::label)
            .field("count", &SampleCounter::count)
            .method("Clicked", &SampleCounter::Clicked);
    }
};

}  // namespace

int main(int argc, char** argv) {
    std::string screenshot;
    int frames = 5;
    bool hidden = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--screenshot" && i + 1 < argc) {
            screenshot = argv[++i];
        } else if (a == "--frames" && i + 1 < argc) {
            frames = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--hidden") {
            hidden = true;
        } else {
            std::cerr << "usage: render-sample [--screenshot FILE] [--frames N] [--hidden]\n";
            return 2;
        }
    }
    eng::Resources::SetRoot(SR_ASSETS_DIR);
    eng::RegisterCoreTypes();
    eng::RegisterAnimTypes();
    eng::RegisterRenderTypes();
    eng::RegisterUiTypes();
    eng::Registry::Get().Add<SampleCounter, eng::Behaviour>("SampleCounter");

    eng::World world;
    eng::AnimationSystem animation;  // simulates the sample's particle emitters
    world.AddSystem(&animation);
    eng::GlfwBackend backend(540, 960, "Spotlight Run - render sample", !hidden && screenshot.empty());
    if (!backend.ok()) return 1;
    try {
        world.LoadSceneNow("RenderSample");
    } catch (const std::exception& e) {
        eng::Log::Error(e.what());
        return 1;
    }
    if (screenshot.empty()) {
        backend.Run();
        return 0;
    }
    backend.SetFixedFrameTime(1.0f / 60);
    for (int f = 0; f < frames; ++f)
        if (!backend.Frame()) return 1;
    if (!eng::SaveScreenshotPNG(screenshot)) return 1;
    const eng::RenderStats& s = backend.renderer().stats();
    std::cout << "wrote " << screenshot << " after " << frames << " frames: " << s.visible
              << " visible objects, " << s.drawCalls << " draw calls, " << s.triangles << " triangles\n";
    return 0;
}
