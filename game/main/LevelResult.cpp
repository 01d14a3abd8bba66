#include "game/main/LevelResult.h"

#include <algorithm>
#include <cstdint>

#include "game/gameplay/Player.h"

namespace game {

LevelResult LevelResult::Of(const LeaderBoardDatas& ranking, int startFollowers, int followersNow) {
    LevelResult r;
    r.netGain = int((long long)followersNow - startFollowers);
    LeaderBoardDatas sorted = ranking;
    LeaderBoardData::Sort(sorted);
    for (const auto& d : sorted) {
        if (!d || !d->isLive) continue;
        ++r.contestants;
        if (d->isPlayer && r.place == 0) r.place = r.contestants;
    }
    return r;
}

std::string LevelResult::Ordinal(int n) {
    const int tens = n % 100, ones = n % 10;
    const char* suffix = (tens >= 11 && tens <= 13) ? "th"
                         : ones == 1                ? "st"
                         : ones == 2                ? "nd"
                         : ones == 3                ? "rd"
                                                    : "th";
    return std::to_string(n) + suffix;
}

std::string LevelResult::PlaceText() const {
    if (place <= 0) return "";
    return Ordinal(place) + " of " + std::to_string(contestants);
}

std::string LevelResult::GainText() const {
    if (netGain > 0) return "+" + Player::ShortNumber(netGain);
    if (netGain < 0)
        return "-" + Player::ShortNumber(int(std::min<long long>(-(long long)netGain, INT32_MAX)));
    return "0";
}

}  // namespace game
