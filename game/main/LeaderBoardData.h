#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldCodecFwd.h"
#include "engine/math/Color.h"

namespace game {

struct LeaderBoardData;
/// Records are shared, never copied: the character, the boards and the result screens hold the same one.
using LeaderBoardDatas = std::vector<std::shared_ptr<LeaderBoardData>>;

/// One contestant's record in the race (the player or a rival), and the static steps that deal the
/// records at level build, collect, order and format them.
struct LeaderBoardData {
    std::string name;  ///< shown name; "" for the player until a name is given
    float score = 0;   ///< the ranking value
    float score2 = 0;  ///< a second value, shown only
    bool isPlayer = false;
    bool isLive = true;  ///< still in the race; only live records are shown
    eng::Color col = eng::Color::white();

    LeaderBoardData() = default;
    LeaderBoardData(std::string name, float score, float score2, bool isPlayer, bool isLive, eng::Color col);

    /// Orders in place: live records first, then the others, each part by score, highest first (equal
    /// scores keep their order).
    static void Sort(LeaderBoardDatas& datas);
    /// Index of the first player record, −1 when there is none.
    static int PlayerIdx(const LeaderBoardDatas& datas);
    /// The records of every live character of the bot spawner, in its list's order. This one, SetDatas
    /// and RemoveNames go over the rivals' characters and are defined by them
    /// (game/rivals/Character.cpp).
    static LeaderBoardDatas GetDatas();
    /// The same into `out` (cleared first), which keeps its capacity: the HUD's every-frame ranking.
    static void GetDatas(LeaderBoardDatas& out);
    /// Gives the player a fresh record named `name` in the game controller's player colour (nothing
    /// without a player; defined by gameplay, game/gameplay/Player.cpp).
    static void SetPlayerData(const std::string& name);
    /// Gives every character a fresh record: rivals a name from A::Names() and a colour from the game
    /// controller's botCols, all different while the lists have enough different values; the character
    /// whose record says isPlayer gets SetPlayerData("").
    static void SetDatas();
    /// Clears every character's name tag (game over).
    static void RemoveNames();

    /// `format` with "(name)", "(score)", "(score2)" and "(place)" replaced at every occurrence.
    std::string Format(std::string_view format, int place) const;
    /// A score as the boards show it: the shortest plain decimal form (0, 12.5, 1500).
    static std::string ScoreText(float score);

    /// n values drawn from `values` (the deal of SetDatas): each is drawn uniformly and drawn again while
    /// it equals one already drawn, until every different value of the list is used; the rest are drawn
    /// with repetition. From a list shorter than n every value is drawn with repetition. Always ends,
    /// however few different values the list holds; empty for an empty list.
    template <class T>
    static std::vector<T> Draw(const std::vector<T>& values, int n);
};

}  // namespace game

namespace eng {

/// A record in scene files: { "name": "Quinn", "score": 0, "score2": 0, "isPlayer": false,
/// "isLive": true, "col": [r, g, b, a] }, each key optional.
template <>
struct FieldCodec<std::shared_ptr<game::LeaderBoardData>> {
    static constexpr const char* kind = "record";
    static void Read(std::shared_ptr<game::LeaderBoardData>& v, const nlohmann::json& j, FieldReader& r);
    static void Write(const std::shared_ptr<game::LeaderBoardData>& v, nlohmann::json& out);
};

}  // namespace eng

#include "engine/core/Random.h"

namespace game {

template <class T>
std::vector<T> LeaderBoardData::Draw(const std::vector<T>& values, int n) {
    std::vector<T> out;
    if (n <= 0 || values.empty()) return out;
    const int count = int(values.size());
    auto drawn = [&](const T& v) {
        for (const T& o : out)
            if (o == v) return true;
        return false;
    };
    int distinct = 0;
    for (int i = 0; i < count; ++i) {
        bool seen = false;
        for (int j = 0; j < i && !seen; ++j) seen = values[size_t(j)] == values[size_t(i)];
        if (!seen) ++distinct;
    }
    const int unique = count >= n ? std::min(n, distinct) : 0;
    out.reserve(size_t(n));
    while (int(out.size()) < unique) {
        const T& pick = values[size_t(eng::Random::Range(0, count))];
        if (!drawn(pick)) out.push_back(pick);
    }
    while (int(out.size()) < n) out.push_back(values[size_t(eng::Random::Range(0, count))]);
    return out;
}

}  // namespace game
