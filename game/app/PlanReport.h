#pragma once
#include "game/app/CommandLine.h"

namespace app {

/// `spotlight-run --plan-report N`: prints, for levels 1..N of the level plan (assets/levels/Plan.json),
/// what each level holds, its length, time limit and look, and what it brings. Past the written levels
/// the record each level grows from is drawn as for a player who wins every level (the game's
/// LevelSpawner::GetLevelIdx rule) from `--seed` (default 1). Returns the exit code: 2 when the plan
/// cannot be read (one line naming the file and the place).
int PrintPlanReport(const CommandLine& options);

}  // namespace app
