#pragma once
#include <vector>

namespace game {

/// How levels go on past the last written one (the plan's "after"): the level spawner takes a written
/// record (GetLevelIdx, or the next boss every `bossEvery` levels) and grows it by how far past the plan
/// the level lies, `past` = level - written levels.
struct LevelRamp {
    /// One more tile every this many levels past the plan ...
    int tilesEvery = 2;
    /// ... up to this many more than the record has.
    int maxExtraTiles = 10;
    /// The walkers' share grows by this much a level past the plan, up to maxWalkers.
    float walkersStep = 0.02f;
    float maxWalkers = 0.8f;
    /// Every bossEvery-th level past the plan repeats one of the written boss levels, in turn.
    int bossEvery = 10;
    /// The shortest time limit a level may have (LevelRamp::MinTime): what a runner needs who meets every
    /// hazard once, in seconds per unit of track, per gate pair (its activity), per hacker slot (a
    /// freeze and its drain) and per ice patch or zone (a slide, a dance).
    float secondsPerUnit = 0.11f, secondsPerGate = 1, secondsPerHacker = 4, secondsPerPatch = 1.5f;
    /// The time limit shrinks by this much of the record's slack (limit - minimum) a level, down to
    /// minSlack of it.
    float slackStep = 0.02f;
    float minSlack = 0.4f;

    /// The shortest time limit for `level`: length, gates, hacker slots, ice and zones at their costs.
    template <class L>
    float MinTime(const L& level) const {
        return secondsPerUnit * level.Length() + secondsPerGate * float(level.gates.size()) +
               secondsPerHacker * float(level.hackers.size()) +
               secondsPerPatch * float(level.ice.size() + level.zones.size());
    }
};

}  // namespace game
