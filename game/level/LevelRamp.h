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
    /// Seconds of time limit per unit of track, at least (a limit is never below this × length).
    float minSecondsPerUnit = 0.2f;
    /// The time limit shrinks by this much of the record's slack (limit - minimum) a level, down to
    /// minSlack of it.
    float slackStep = 0.02f;
    float minSlack = 0.4f;
};

}  // namespace game
