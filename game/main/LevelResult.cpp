#include "game/main/LevelResult.h"

#include <algorithm>
#include <cstdint>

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
    if (netGain > 0) return "+" + ShortNumber(netGain);
    if (netGain < 0) return "-" + ShortNumber(int(std::min<long long>(-(long long)netGain, INT32_MAX)));
    return "0";
}

std::string LevelResult::ShortNumber(int n) {
    if (n <= 0) return "0";
    if (n < 1000) return std::to_string(n);
    // Rounded to the tenth shown (half up), so the form never shows less than a total it reached:
    // 599,950 and up is "600k", and a carry moves to the next unit (999,950 is "1m").
    const int64_t v = n;
    auto form = [v](int64_t unit, const char* suffix) {
        int64_t tenths = (v * 10 + unit / 2) / unit;
        int64_t whole = tenths / 10, d = tenths % 10;
        return std::to_string(whole) + (d != 0 ? "." + std::to_string(d) : "") + suffix;
    };
    if (v * 10 + 500 < 10000000) return form(1000, "k");
    if (v * 10 + 500000 < 10000000000) return form(1000000, "m");
    return form(1000000000, "b");
}

}  // namespace game
