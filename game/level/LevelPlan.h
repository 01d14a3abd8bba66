#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/level/Level.h"
#include "game/level/LevelRamp.h"
#include "game/level/LevelTheme.h"

namespace game {

/// The level plan a designer edits: assets/levels/Plan.json (format in docs/scene-files.md). It holds
/// the looks (`themes`), the written levels in order (`levels`, each starting from the defaults of
/// Level, or from an earlier level named by `"like": N`) and how the game goes on after the last one
/// (`after`, a LevelRamp). A plan that cannot be used raises eng::SceneFileError naming the file, the
/// JSON location and the fault, as scene files do.
struct LevelPlan {
    /// The resource path the game reads (assets/levels/Plan.json).
    static constexpr const char* kPath = "levels/Plan.json";

    std::vector<LevelTheme> themes{LevelTheme{}};
    std::vector<Level> levels{Level{}};
    LevelRamp after;

    /// Reads assets/<kPath> from disk (every call, so an edited plan shows on the next level).
    static LevelPlan Load();
    /// Reads a parsed plan; `file` names it in errors.
    static LevelPlan Parse(const nlohmann::json& doc, const std::string& file);

    /// The level to build for `level` (counting from 1): the written one while there is one, else the
    /// record `recordIdx` (of `levels`) grown by the ramp. A boss level past the plan takes the next
    /// written boss instead of recordIdx.
    Level For(int level, int recordIdx) const;
    /// Whether `level` past the plan is a boss level (repeats a written boss).
    bool IsRampBoss(int level) const;
    /// The look named `name`, else the first.
    const LevelTheme& Theme(const std::string& name) const;
    /// What `level` brings, for the menu strip and the card: the record's note, else "boss level", the
    /// kinds no earlier written level had ("new: ice"), "new look" and "less time" against the level
    /// before; "" when nothing is new. recordIdx as for For.
    std::string Brings(int level, int recordIdx) const;
    /// The menu's lines for `level`: "LEVEL 7  Hacker rows", what it brings, and a strip of the `ahead`
    /// levels after it ("next: 8 new look  |  9 bad likes  |  10 boss level"; ASCII, which the web page draws
    /// without fetching its font).
    std::string MenuLines(int level, int recordIdx, int ahead) const;
    /// The level-completed card's line about the level after `level`, short enough for one line on a
    /// phone: "Next: level 8, new: hackers on patrol", a boss by its name.
    std::string NextLine(int level) const;
    /// The kinds of content a level has, as the player would name them ("ice", "hacker rows" ...).
    static std::vector<std::string> Kinds(const Level& level);
    /// The hazards of a level by kind: ice, zones, narrow, hackers, mixed groups.
    static std::vector<std::pair<std::string, int>> Hazards(const Level& level);
};

}  // namespace game
