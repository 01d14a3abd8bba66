#pragma once

namespace game {

/// The bound and the outcome of a random road search (A::RoadCreateDatas, A::RoadCreateData). The
/// depth-first search backtracks without limit by nature: in a crowded grid it can try nine branches at
/// every depth, so it gives up after `maxSteps` placement attempts and leaves the road as it found it.
struct RoadSearch {
    /// The attempts allowed by default: a free 200-piece road needs about as many attempts as pieces,
    /// and this many take about a millisecond even in a crowded grid (bench_road_bench).
    static constexpr int kDefaultMaxSteps = 20000;
    /// The most attempts a scene file may allow (RoadSample's maxSteps): about half a second
    /// at the crowded grid's rate, and far from the int's end, which the step counts must never pass.
    static constexpr int kMaxMaxSteps = 10000000;

    /// Placement attempts allowed before the search gives up (each tests one direction at one depth).
    int maxSteps = kDefaultMaxSteps;
    /// Attempts made so far (counts on over several calls).
    int steps = 0;
    /// Set when the search stopped because the attempts ran out; the searched pieces were removed.
    bool isExhausted = false;
};

}  // namespace game
