// LeaderBoardData's functions over the scene's contestants: the record is the spine's (game/main), the
// characters that carry it are the rivals', so these are defined here and the spine includes nothing of
// the rivals.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/main/A.h"
#include "game/main/GameController.h"
#include "game/main/LeaderBoardData.h"
#include "game/rivals/Character.h"

namespace game {

LeaderBoardDatas LeaderBoardData::GetDatas() {
    LeaderBoardDatas datas;
    GetDatas(datas);
    return datas;
}

void LeaderBoardData::GetDatas(LeaderBoardDatas& out) {
    out.clear();
    for (const eng::Ref<Character>& c : A::Characters())
        if (c && c->data) out.push_back(c->data);
}

void LeaderBoardData::SetDatas() {
    // A copy: CreateName never changes the list, but a character's set-up may reach the spawner.
    const std::vector<eng::Ref<Character>> characters = A::Characters();
    const int n = int(characters.size());
    const std::vector<std::string> names = Draw(A::Names(), n);
    std::vector<eng::Color> cols = Draw(A::GC().botCols, n);
    // A scene that clears the colour list still gets visible rows.
    cols.resize(size_t(n), eng::Color::white());
    for (int i = 0; i < n; ++i) {
        Character* c = characters[size_t(i)].get();
        if (!c) continue;
        if (c->data && c->data->isPlayer) {
            SetPlayerData("");
            continue;
        }
        c->CreateName(
            std::make_shared<LeaderBoardData>(names[size_t(i)], 0.0f, 0.0f, false, true, cols[size_t(i)]));
    }
}

void LeaderBoardData::RemoveNames() {
    for (const eng::Ref<Character>& c : A::Characters())
        if (c) c->RemoveName();
}

}  // namespace game
