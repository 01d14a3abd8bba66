#pragma once
#include <string>
#include <vector>

#include "game/main/LeaderBoardData.h"
#include "game/main/MB.h"
#include "game/rivals/LeaderBoardUIData.h"

namespace game {

/// Fills a column of ready-made slots (the board's direct children, top first) with leaderboard records.
/// HUD mode (isHud), while playing: the top places, and in the last slot the player's own place when the
/// player is not among them. Full mode, on the result screens: every live record in rank order, the
/// board's height shrunk to the rows used. Colours come from the game controller's board settings or
/// from each record's own colour.
class LeaderBoard : public MB {
public:
    bool isHud = false;
    /// Paths from a slot to its texts (digit groups are child indices; "" is the slot itself).
    std::string nameChild, scoreChild, score2Child;
    /// Templates of the texts (LeaderBoardData::Format).
    std::string nameFormat = "(name)";
    std::string scoreFormat = "(score)";
    std::string score2Format = "(score2)";
    /// One entry per slot, found when the board wakes.
    std::vector<LeaderBoardUIData> places;

    void Awake() override;

    /// Shows the records, ranked on a copy (the caller's list keeps its order).
    void Data(const LeaderBoardDatas& datas);
    /// Fills slot idx with `data` at `place`, or hides it.
    void LeaderBoardUIDataActive(int idx, bool active, int place, const LeaderBoardData* data);

    static void Bind(eng::TypeBuilder<LeaderBoard>& t);

private:
    void FindPlaces();
    void HudRows(const LeaderBoardDatas& sorted);
    void FullRows(const LeaderBoardDatas& sorted);
    void ScaleHeight(float factor);

    LeaderBoardDatas sorted_;
};

}  // namespace game
