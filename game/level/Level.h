#pragma once
#include <string>
#include <vector>

#include "engine/core/FieldCodecFwd.h"

namespace game {

/// One level of the level plan (assets/levels/Plan.json, read by LevelPlan): what the level spawner
/// builds and where. Positions are z along the track (units); the defaults are the first level, the
/// one the spawner always built (its fixed distances and random draws), so a record written as `{}`
/// is that level. The level spawner's `levels` list holds one record per written level.
struct Level {
    /// Shown on the menu strip and the level-completed card ("Slippery floor").
    std::string name = "First stream";
    /// What the level brings, for the menu strip and the card; derived from the plan when empty.
    std::string note;
    /// Normal track tiles, 30 units each, laid from z = -15.
    int tiles = 8;
    /// A narrow strip (10 units) after this many normal tiles, for each entry (ascending).
    std::vector<int> narrowAfter{4};
    /// Gate pairs.
    std::vector<float> gates{60, 120, 180};
    /// Which gate-pair templates the pairs draw from (indices of the spawner's tilePfs, 5..9), never the
    /// same twice in a row when there are two or more.
    std::vector<int> gatePairs{5, 6, 7, 8, 9};
    /// Ice patches, each at a random whole x in [-6, 6].
    std::vector<float> ice{20, 50, 80, 130, 160, 190};
    /// "Budreh" zones, each at a random whole x in [-6, 6].
    std::vector<float> zones{35, 70, 105, 140, 195};
    /// Hacker slots: one walking hacker or a row of three standing ones.
    std::vector<float> hackers{30, 85, 150, 210};
    /// Share of hacker slots (0..1) that hold a walker.
    float walkers = 0.5f;
    /// The standing rows drawn from (HackerX values 0..4).
    std::vector<int> hackerRows{0, 1, 2, 3, 4};
    /// Groups of good collectables only (three "+" in a line), each at a random whole x in [-4, 4].
    std::vector<float> goodGroups;
    /// Mixed groups ("+" beside "-": steer for one, around the other), drawn from the three mixed
    /// templates, centred.
    std::vector<float> mixedGroups;
    /// Clothes pickups, each at a random whole x in [-5, 5].
    std::vector<float> clothes;
    /// The outfit (1..4) each clothes pickup shows, in order (repeating when shorter).
    std::vector<int> outfits{1, 2, 3, 4};
    /// Travel and make-up pickup groups, centred.
    std::vector<float> travel, makeUp;
    /// Spectator crowds along both sides (when the player's crowd switch is on).
    bool crowds = true;
    /// Seconds of the time limit.
    float timeLimit = 120;
    /// The look: a theme of the plan, by name.
    std::string theme = "Blossom";
    /// A boss level (shown as such on the menu strip).
    bool boss = false;

    /// Where the track ends (the finish spot): -15 + 30 per tile + 10 per narrow strip.
    float Length() const { return -15 + 30.0f * float(tiles) + 10.0f * float(narrowAfter.size()); }
    /// The z span [first, second] of the i-th narrow strip.
    std::pair<float, float> NarrowSpan(size_t i) const;
};

}  // namespace game

namespace eng {

/// A level record in a scene file: an object (its fields are read from the level plan, not from
/// scenes; see LevelPlan).
template <>
struct FieldCodec<game::Level> {
    static constexpr const char* kind = "level";
    static void Read(game::Level& v, const nlohmann::json& j, FieldReader&);
    static void Write(const game::Level& v, nlohmann::json& out);
};

}  // namespace eng
