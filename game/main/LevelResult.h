#pragma once
#include <string>

#include "game/main/LeaderBoardData.h"

namespace game {

/// What the player did in the level that just ended: her place among this level's contestants and the
/// level's net follower gain (the saved total at the end less the total at the level's start). The
/// result screens, the finish show, its sound and its post follow it.
struct LevelResult {
    int place = 0;        ///< 1 for first; 0 when the ranking has no player record
    int contestants = 0;  ///< live records of the ranking
    int netGain = 0;

    /// A level that gained nothing, or lost, is a losing one: it gets no celebration.
    bool won() const { return netGain > 0; }

    /// From the final ranking (any order; the ranking's own order decides ties) and the totals.
    static LevelResult Of(const LeaderBoardDatas& ranking, int startFollowers, int followersNow);
    /// "1st", "2nd", "3rd", "4th", "11th", "12th", "13th", "21st", "22nd", "101st", ...
    static std::string Ordinal(int n);
    /// "2nd of 5"; "" without a place.
    std::string PlaceText() const;
    /// The net gain in the short-number form with its sign: "+600k", "-100k", "0".
    std::string GainText() const;

    /// Followers, likes and viewers as shown to the player (Player::ShortNumber): "0" for n ≤ 0, n up to
    /// 999, then one decimal (dropped when 0) with "k", "m" or "b": 1500 → "1.5k".
    static std::string ShortNumber(int n);
};

}  // namespace game
