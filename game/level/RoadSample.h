#pragma once
#include <memory>

#include "game/main/MB.h"

namespace eng {
class Mesh;
}

namespace game {

/// The road generator's sample: a random road of `pieces` pieces (A::RoadCreateDatas) built into a tube
/// mesh along the pieces' cells, framed by the main camera; each tap builds another with the next seed.
/// The caption tells the seed, the search's attempts, or why the road could not be placed. Each build
/// reseeds the engine's random generator with `seed`, so a seed always shows the same road.
class RoadSample : public MB {
public:
    int pieces = 200;
    int staF = 3;
    int endF = 2;
    /// The seed of the road shown; a tap moves to the next.
    int seed = 1;
    /// World units per grid cell.
    float cell = 1;
    /// The tube's width and height.
    float width = 0.8f;
    float height = 0.35f;
    /// The search's bound (RoadSearch::maxSteps).
    int maxSteps = 20000;

    void Start() override;
    void Update() override;
    /// Generates the road of the current seed and rebuilds the mesh.
    void Build();

    static void Bind(eng::TypeBuilder<RoadSample>& t);

private:
    std::shared_ptr<eng::Mesh> mesh_;
};

}  // namespace game
