// What the main camera draws in "Main" on a 720 x 1280 screen (a 360 x 640 phone at pixel ratio 2):
// the scene runs headless to the menu (the view the first tap is given on, the track and its crowds
// ahead), and the frame's 3D draw list is built as the GL renderer would get it. Counters: triangles drawn,
// the triangles the same objects would take at full detail (before levels of detail), draw calls and visible
// renderers. The first run also prints where the triangles come from, by mesh and by part of the scene.
//
//   ./build-bench/bench/bench_scene_draw
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <string>

#include "bench/game/HeadlessGame.h"
#include "engine/core/World.h"
#include "engine/platform/NullBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderList.h"
#include "game/main/GameController.h"

namespace {

struct Moment {
    const char* name;
    int frame;  // frames after the scene load
};
constexpr Moment kMoments[] = {{"menu", 5}};

size_t FullDetailTriangles(const eng::RenderList& list) {
    size_t tris = 0;
    for (const eng::DrawBatch& b : list.batches()) {
        const eng::Mesh* mesh = b.mesh;
        eng::PrimitiveType type;
        int level = 0;
        if (eng::Mesh::IsPrimitive(mesh, type, level)) mesh = eng::Mesh::Primitive(type).get();
        const auto& sm = mesh->subMeshes;
        tris += size_t(b.instanceCount) *
                (b.subMesh < sm.size() ? sm[b.subMesh].count : mesh->indices.size()) / 3;
    }
    return tris;
}

// Triangles of the enabled renderers by mesh name and by the part of the scene they belong to (full
// detail, before culling).
void PrintBreakdown(const char* moment) {
    std::map<std::string, size_t> byMesh, byRoot;
    for (eng::MeshRenderer* r : eng::ActiveMeshRenderers()) {
        eng::MeshFilter* f = r->GetComponent<eng::MeshFilter>();
        const eng::Mesh* mesh = f ? f->sharedMesh().get() : nullptr;
        if (!mesh) continue;
        byMesh[mesh->name.empty() ? "(unnamed)" : mesh->name] += mesh->triangleCount();
        // The object just under the top-level one (the level's parts: crowds, props, the stage).
        const eng::Transform* t = &r->transform();
        while (t->parent() && t->parent()->parent()) t = t->parent();
        byRoot[t->gameObject().name()] += mesh->triangleCount();
    }
    auto print = [](const char* what, const std::map<std::string, size_t>& m) {
        std::vector<std::pair<size_t, std::string>> v;
        for (const auto& [k, n] : m) v.push_back({n, k});
        std::sort(v.rbegin(), v.rend());
        std::fprintf(stderr, "  by %s:", what);
        for (size_t i = 0; i < std::min<size_t>(v.size(), 8); ++i)
            std::fprintf(stderr, " %s %zu;", v[i].second.c_str(), v[i].first);
        std::fprintf(stderr, "\n");
    };
    std::fprintf(stderr, "%s, enabled renderers at full detail:\n", moment);
    print("mesh", byMesh);
    print("object under the top level", byRoot);
}

void BM_MainCameraDrawList(benchmark::State& state) {
    const Moment& moment = kMoments[state.range(0)];
    benchgame::HeadlessGame game("good");
    eng::World& world = game.world;
    {
        eng::NullBackend backend(720, 1280, 1.0f / 60);
        world.LoadSceneNow("Main");
        game::GameController::State = game::GameState::Starting;
        for (int f = 0; f < moment.frame; ++f) backend.Frame();
        eng::Camera* camera = eng::Camera::main();
        if (!camera) {
            state.SkipWithError("no main camera");
        } else {
            eng::RenderList list;
            for (auto _ : state) list.Build(*camera);
            state.counters["triangles"] = double(list.stats().triangles);
            state.counters["triangles_full_detail"] = double(FullDetailTriangles(list));
            state.counters["draws"] = double(list.stats().drawCalls);
            state.counters["visible"] = double(list.stats().visible);
            static bool printed[std::size(kMoments)] = {};
            if (!printed[state.range(0)]) {
                printed[state.range(0)] = true;
                PrintBreakdown(moment.name);
            }
        }
    }
}
BENCHMARK(BM_MainCameraDrawList)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
