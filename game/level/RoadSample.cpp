#include "game/level/RoadSample.h"

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "game/level/RoadData.h"
#include "game/level/RoadSearch.h"
#include "game/level/SampleCaption.h"
#include "game/level/SampleFraming.h"
#include "game/main/A.h"
#include "game/toolkit/Msh.h"

namespace game {

void RoadSample::Start() {
    Build();
}

void RoadSample::Update() {
    if (IsDown()) {
        ++seed;
        Build();
    }
}

void RoadSample::Build() {
    // Seeding has to come before the search draws, or the road would depend on whatever was drawn
    // earlier.
    eng::Random::InitState(uint64_t(seed));
    RoadSearch search;
    search.maxSteps = maxSteps;
    std::vector<RoadData> road = A::RoadCreateDatas(pieces, staF, endF, &search);
    std::vector<eng::Vector3> points;
    // The bounds start inverted so that the first point sets both corners.
    eng::Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (const RoadData& d : road) {
        // With cell = 2 the piece at (1, 0, 3) gives the point (2, 0, 6).
        const eng::Vector3 p = eng::Vector3(d.pos) * cell;
        points.push_back(p);
        lo = eng::Vector3::Min(lo, p);
        hi = eng::Vector3::Max(hi, p);
    }
    Msh::Init(mesh_, go());
    Msh::Road(*mesh_, false, points, {}, {width, height});
    FrameBox(lo, hi);
    const std::string seedText = "seed " + std::to_string(seed) + ": ";
    // A failed search leaves out the searched pieces, so a short list means failure: the defaults
    // 200, 3 and 2 then leave 3 + 2 = 5 pieces. isExhausted tells running out of attempts from
    // having tried every choice.
    if (int(road.size()) == pieces)
        SampleCaption::SetStatus(seedText + std::to_string(pieces) + " pieces placed in " +
                                 std::to_string(search.steps) + " attempts");
    else
        SampleCaption::SetStatus(
            seedText + "no road of " + std::to_string(pieces) + " pieces could be placed" +
            (search.isExhausted ? " within " + std::to_string(maxSteps) + " attempts" : "") +
            "; showing the " + std::to_string(road.size()) + " start and end pieces");
}

void RoadSample::Bind(eng::TypeBuilder<RoadSample>& t) {
    t.field("pieces", &RoadSample::pieces)
        .field("staF", &RoadSample::staF)
        .field("endF", &RoadSample::endF)
        .field("seed", &RoadSample::seed)
        .field("cell", &RoadSample::cell)
        .field("width", &RoadSample::width)
        .field("height", &RoadSample::height)
        .field("maxSteps", &RoadSample::maxSteps)
        .range(1, RoadSearch::kMaxMaxSteps)
        .method("Build", &RoadSample::Build);
}

}  // namespace game
