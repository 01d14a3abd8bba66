#pragma once
#include <cstdint>

namespace game {

/// The draws of the stream's cosmetics (which comment, avatar and reaction, how fast a reaction
/// counter ticks), kept apart from the global generator so that what the feed shows never changes the
/// level's own draws (pickups, hackers, fans): the same seed gives the same level with or without a
/// feed. The level spawner seeds it from the run's seed and the level before it builds the level (its
/// gates' emoji draw from it), so a seeded run repeats its emoji and comments.
class SocialRandom {
public:
    static void Seed(uint64_t seed);
    /// Uniform float in [0, 1).
    static float Value();
    /// Uniform integer in [minInclusive, maxExclusive); min when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// Uniform float between a and b.
    static float Range(float a, float b);
};

}  // namespace game
