#pragma once
#include <string>

#include "engine/math/Color.h"

namespace game {

/// A look of the level plan: the track's colours, the sky, the fog and the sea. The defaults are the
/// scene's own colours (the first level's look).
struct LevelTheme {
    std::string name = "Blossom";
    /// The tiles' road, edges, stripes and the sides below; the narrow strip's top.
    eng::Color road{0.93f, 0.78f, 0.84f, 1}, edge{1, 1, 1, 1}, stripe{1, 0.95f, 0.97f, 1};
    eng::Color under{0.62f, 0.45f, 0.55f, 1}, narrow{0.98f, 0.6f, 0.75f, 1};
    eng::Color skyTop{0.45f, 0.62f, 0.98f, 1}, skyHorizon{1, 0.82f, 0.9f, 1};
    eng::Color fog{1, 0.85f, 0.92f, 1}, ambient{0.55f, 0.5f, 0.6f, 1}, sea{0.45f, 0.75f, 0.95f, 1};
};

}  // namespace game
