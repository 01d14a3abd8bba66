// CPU cost of preparing a frame: the 3D draw list of a 600-object level (culling, batching), the
// layout and triangles of a 200-element UI (the UI phase), and text layout of 1,000 labels. No GL is
// involved: this is the work a frame does before the renderer hands buffers to the driver.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Input.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderList.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"

namespace {

using namespace eng;

// The two scene benchmarks call this before they construct their World. The benchmark library may
// run a benchmark function several times while it settles on an iteration count, so each step here
// has to tolerate being repeated.
void Setup() {
    Resources::SetRoot(SR_ASSETS_DIR);
    RegisterCoreTypes();
    RegisterRenderTypes();
    RegisterUiTypes();
    Screen::SetSize(540, 960);
}

// A runner level: 600 objects along a 300-unit track, six meshes, a dozen materials, per-object tints.
Camera& BuildLevel() {
    SceneObject& cam = SceneObject::Create("Cam");
    cam.tag("MainCamera");
    cam.transform().position({0, 6, -8});
    cam.transform().eulerAngles({25, 0, 0});
    Camera& c = cam.AddComponent<Camera>();
    // Objects reach z = 299.5, well past this far plane, so culling has a large share of the level
    // to reject.
    c.farClipPlane = 120;
    const char* meshes[] = {"Cube", "Sphere", "Cylinder", "Capsule", "Quad", "Plane"};
    std::vector<std::shared_ptr<Material>> mats;
    // Materials 0 to 9 are opaque and 10 and 11 fade, so the draw list has to handle both kinds.
    for (int i = 0; i < 12; ++i)
        mats.push_back(
            Material::Create(Color(0.08f * i, 0.6f, 0.4f), i >= 10 ? BlendMode::Fade : BlendMode::Opaque));
    for (int i = 0; i < 600; ++i) {
        SceneObject& o = SceneObject::Create("Obj");
        // Object 10, for example, lands at x = -3, y = 0.5, z = 5.
        o.transform().position({float(i % 9) - 4, float(i % 3) * 0.5f, float(i) * 0.5f});
        // Because 6 divides 12, a material meets just one mesh: material m goes with mesh m % 6.
        // That makes 12 pairs of 50 objects, and the two fading materials fall on Quad and Plane.
        o.AddComponent<MeshFilter>().meshName = meshes[i % 6];
        auto& r = o.AddComponent<MeshRenderer>();
        r.sharedMaterial(mats[size_t(i) % mats.size()]);
        // This tints 150 objects. They carry materials 0, 4 and 8, so the tints touch opaque
        // objects only.
        if (i % 4 == 0) r.material().color = Color(1, 0.2f, 0.2f);
    }
    return c;
}

void BM_SubmitLevelFrame(benchmark::State& state) {
    Setup();
    World world;
    Camera& cam = BuildLevel();
    RenderList list;
    for (auto _ : state) {
        // The list outlives the iterations while the scene stays still, so each pass rebuilds the
        // same frame.
        list.Build(cam);
        benchmark::DoNotOptimize(list.batches().data());
    }
    state.counters["visible"] = list.stats().visible;
    state.counters["drawCalls"] = list.stats().drawCalls;
}
BENCHMARK(BM_SubmitLevelFrame)->Unit(benchmark::kMicrosecond);

void BM_Ui200Elements(benchmark::State& state) {
    Setup();
    World world;
    UiSystem ui;
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    for (int i = 0; i < 100; ++i) {
        SceneObject& row = SceneObject::Create("Row", &canvas.transform());
        auto& rt = row.AddComponent<RectTransform>();
        rt.anchorMin = {0, 1};
        rt.anchorMax = {1, 1};
        rt.sizeDelta = {-40, 18};
        // Rows are 20 units apart with a size of 18, and the last one sits at -1980.
        rt.anchoredPosition = {0, -20.0f * float(i)};
        row.AddComponent<Image>().color = Color(0, 0, 0, 0.4f);
        SceneObject& label = SceneObject::Create("Label", &row.transform());
        auto& lt = label.AddComponent<RectTransform>();
        lt.StretchToParent();
        auto& t = label.AddComponent<Text>();
        // Row 7 reads "Player 7" followed by a coloured 8638, so the label goes through markup as
        // well as layout.
        t.text = "Player " + std::to_string(i) + "  <color=#FFD23F>" + std::to_string(i * 1234) + "</color>";
        t.fontSize = 16;
    }
    for (auto _ : state) {
        // Refresh comes before the draw lists and inside the loop, so layout is timed together
        // with triangle building.
        ui.Refresh(true);
        ui.BuildDrawData();  // the frame's UI phase: the draw lists and OnGUI
        benchmark::DoNotOptimize(ui.drawData().screen.vertices().data());
    }
    state.counters["vertices"] = double(ui.drawData().screen.vertices().size());
}
BENCHMARK(BM_Ui200Elements)->Unit(benchmark::kMicrosecond);

void BM_TextLayout1000Labels(benchmark::State& state) {
    std::vector<std::string> texts;
    // Multiples of three give 334 plain names; the other 666 carry a colour tag, such as "+28k
    // followers" for i = 4.
    for (int i = 0; i < 1000; ++i)
        texts.push_back(i % 3 == 0 ? "Nano Influencer " + std::to_string(i)
                                   : "+" + std::to_string(i * 7) + "k <color=#FF5050>followers</color>");
    TextSettings s;
    s.fontSize = 32;
    s.wrap = true;
    TextLayout layout;
    Font::Default();  // atlas built outside the timing
    for (auto _ : state) {
        // Summing the quads makes each layout contribute to an observed result, so the compiler
        // cannot drop the work.
        size_t quads = 0;
        for (const std::string& t : texts) {
            layout.Build(t, s, {300, 100});
            quads += layout.quads().size();
        }
        benchmark::DoNotOptimize(quads);
    }
}
BENCHMARK(BM_TextLayout1000Labels)->Unit(benchmark::kMicrosecond);

}  // namespace
