/*
 * Scatters copies of loaded templates over two boxes and reports in the caption how many each box
 * took. Start and each tap lead to Scatter, which clears the children, loads the templates,
 * reseeds, and fills the park and then the plot. Both boxes draw from one random sequence, so a
 * change to the park's settings can also change the plot for the same seed.
 */
#include "game/level/ScatterSample.h"

#include <cstdio>

#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "game/level/Crt.h"
#include "game/level/SampleCaption.h"

namespace game {

void ScatterSample::Start() {
    Scatter();
}

void ScatterSample::Update() {
    if (IsDown()) {
        ++seed;
        Scatter();
    }
}

void ScatterSample::Scatter() {
    // This removes every child, whoever put it there, so objects meant to stay must not be placed
    // under this one. It runs before the templates are checked, so a failed load leaves the sample
    // empty.
    for (eng::Transform* child : transform().children()) eng::World::Get().Destroy(child->gameObject());
    std::vector<eng::SceneObject*> pfs;
    // A path that does not load is skipped and the scatter goes on with the others.
    for (const std::string& path : templates)
        if (eng::SceneObject* pf = eng::Resources::Load(path)) pfs.push_back(pf);
    if (pfs.empty()) {
        SampleCaption::SetStatus("none of the scatter's templates could be loaded");
        return;
    }
    eng::Random::InitState(uint64_t(seed));
    const size_t park =
        Crt::RndGos(parkMin, parkMax, pfs, parkCount, parkDis, RotType::Rnd, {}, &transform()).size();
    // By default this asks for 30 objects 3 apart in a box of 4 by 4 units, so the count returned
    // stays well below 30.
    const size_t plot =
        Crt::RndGos(plotMin, plotMax, pfs, plotCount, plotDis, RotType::Rnd, {}, &transform()).size();
    char text[256];
    std::snprintf(
        text, sizeof text,
        "seed %d: the park took %zu of %d, %.1f apart; the small plot took %zu of %d (no room for more "
        "%.1f apart: the scatter stopped after %d draws)",
        seed, park, parkCount, double(parkDis), plot, plotCount, double(plotDis), Crt::kScatterAttempts);
    SampleCaption::SetStatus(text);
}

void ScatterSample::Bind(eng::TypeBuilder<ScatterSample>& t) {
    t.field("templates", &ScatterSample::templates)
        .field("parkMin", &ScatterSample::parkMin)
        .field("parkMax", &ScatterSample::parkMax)
        .field("parkCount", &ScatterSample::parkCount)
        .field("parkDis", &ScatterSample::parkDis)
        .field("plotMin", &ScatterSample::plotMin)
        .field("plotMax", &ScatterSample::plotMax)
        .field("plotCount", &ScatterSample::plotCount)
        .field("plotDis", &ScatterSample::plotDis)
        .field("seed", &ScatterSample::seed)
        .method("Scatter", &ScatterSample::Scatter);
}

}  // namespace game
