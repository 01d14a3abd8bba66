#include "game/app/PlanReport.h"

#include <cstdio>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneFile.h"
#include "game/level/LevelPlan.h"

namespace app {

namespace {

// The GetLevelIdx draw for a player who won the level before: a written record other than the last.
int NextRecord(int count, int& stored) {
    if (count < 2) return stored = 0;
    int previous = stored < 0 ? count - 1 : stored, next = previous;
    while (next == previous) next = eng::Random::Range(0, count);
    return stored = next;
}

}  // namespace

int PrintPlanReport(const CommandLine& options) {
    if (!options.assetsDir.empty()) eng::Resources::SetRoot(options.assetsDir);
    game::LevelPlan plan;
    try {
        plan = game::LevelPlan::Load();
    } catch (const eng::SceneFileError& e) {
        std::fprintf(stderr, "spotlight-run: %s\n", e.what());
        return 2;
    }
    eng::Random::InitState(options.seed.value_or(1));
    const int written = int(plan.levels.size());
    std::printf("%d written levels in %s; past them each level grows a written one (drawn, seed %llu)\n\n",
                written, eng::Resources::PathOf(game::LevelPlan::kPath).c_str(),
                (unsigned long long)options.seed.value_or(1));
    std::printf("%5s  %-26s %6s %5s %4s %5s %6s %7s %5s %5s %7s %5s %5s  %-9s %s\n", "level", "name",
                "length", "gates", "ice", "zones", "narrow", "hackers", "good", "mixed", "clothes", "gifts",
                "time", "look", "brings");
    int stored = -1;
    for (int n = 1; n <= options.planReport; ++n) {
        int record = n <= written ? n - 1 : NextRecord(written, stored);
        game::Level l = plan.For(n, record);
        std::string name = l.name;
        if (n > written) name = "~" + std::to_string(plan.IsRampBoss(n) ? 0 : record + 1) + " " + name;
        std::string hackers = std::to_string(l.hackers.size());
        if (!l.hackers.empty()) hackers += "/" + std::to_string(int(l.walkers * 100 + 0.5f)) + "%";
        std::string brings = plan.Brings(n, record);
        std::printf("%5d  %-26.26s %6.0f %5zu %4zu %5zu %6zu %7s %5zu %5zu %7zu %5zu %5.0f  %-9s %s\n", n,
                    name.c_str(), l.Length(), l.gates.size(), l.ice.size(), l.zones.size(),
                    l.narrowAfter.size(), hackers.c_str(), l.goodGroups.size(), l.mixedGroups.size(),
                    l.clothes.size(), l.travel.size() + l.makeUp.size(), l.timeLimit, l.theme.c_str(),
                    brings.c_str());
    }
    std::printf(
        "\nhackers: slots / share of walkers; good, mixed: collectable groups; gifts: travel and make-up;"
        "\n~K: past the plan, grown from written level K (~0: the next written boss)\n");
    return 0;
}

}  // namespace app
