#pragma once
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/main/MB.h"

namespace game {

/// The creation helpers' sample: a park of templates scattered at random with a minimum spacing
/// (Crt::RndGos), and a small plot asked for more objects than fit at its spacing, which the scatter
/// gives up on after its draws; a street lined by a ForwardHouseSpawner stands behind them. A tap
/// scatters again with the next seed (the engine's random generator is reseeded with it). The caption
/// tells how many objects each scatter placed.
class ScatterSample : public MB {
public:
    /// Template paths the scatter picks from.
    std::vector<std::string> templates{"Samples/Tree", "Samples/Bush", "Samples/Rock"};
    /// The park: its box, how many objects, how far apart.
    eng::Vector3 parkMin{-14, 0, -26}, parkMax{14, 0, -4};
    int parkCount = 40;
    float parkDis = 2.5f;
    /// The plot that cannot hold what is asked.
    eng::Vector3 plotMin{-2, 0, -34}, plotMax{2, 0, -30};
    int plotCount = 30;
    float plotDis = 3;
    int seed = 1;

    void Start() override;
    void Update() override;
    /// Clears the previous scatter and scatters both boxes with the current seed.
    void Scatter();

    static void Bind(eng::TypeBuilder<ScatterSample>& t);
};

}  // namespace game
