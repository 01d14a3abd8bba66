#include "game/rivals/LeaderBoard.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/main/A.h"
#include "game/main/GameController.h"

namespace game {

void LeaderBoard::Awake() {
    FindPlaces();
}

void LeaderBoard::FindPlaces() {
    // Starting from empty keeps entry i paired with child i when the search runs a second time.
    places.clear();
    for (int i = 0; i < tf().childCount(); ++i)
        places.push_back(LeaderBoardUIData::Of(*tf().GetChild(i), nameChild, scoreChild, score2Child));
}

void LeaderBoard::Data(const LeaderBoardDatas& datas) {
    LeaderBoardDatas& sorted = sorted_;  // kept between calls: the HUD board ranks every frame
    sorted.clear();
    // Null records are dropped here, which lets the row methods dereference every entry without a
    // check.
    for (const auto& d : datas)
        if (d) sorted.push_back(d);
    LeaderBoardData::Sort(sorted);
    if (places.empty()) FindPlaces();  // filled before it first woke
    // A board without slots has nothing to fill (and no row height to scale by).
    if (places.empty()) return;
    if (isHud)
        HudRows(sorted);
    else
        FullRows(sorted);
}

// With 4 slots, L is 3: if the player ranks 7th (p = 6), slots 0 to 2 show places 1 to 3 and the
// last slot shows place 7. If the player ranks 2nd (p = 1), or there is no player (p = -1), the
// last slot is hidden.
void LeaderBoard::HudRows(const LeaderBoardDatas& sorted) {
    const int N = int(places.size()), L = N - 1, count = int(sorted.size());
    const int p = LeaderBoardData::PlayerIdx(sorted);
    for (int i = 0; i < N; ++i) {
        // This test comes first because it also keeps the reads of sorted[i] and sorted[L] below
        // inside the list.
        if (i >= count) {
            LeaderBoardUIDataActive(i, false, 0, nullptr);
        } else if (i < L) {
            const LeaderBoardData& d = *sorted[size_t(i)];
            LeaderBoardUIDataActive(i, d.isLive, i + 1, &d);
        } else if (p >= L) {
            LeaderBoardUIDataActive(i, sorted[size_t(L)]->isLive, p + 1, sorted[size_t(p)].get());
        } else {
            LeaderBoardUIDataActive(i, false, 0, nullptr);
        }
    }
}

void LeaderBoard::FullRows(const LeaderBoardDatas& sorted) {
    const int N = int(places.size()), count = int(sorted.size());
    // Three records on a five-slot board give 0.6; the min caps the factor at 1 when there are
    // more records than slots.
    ScaleHeight(float(std::min(count, N)) / float(N));
    for (int i = 0; i < N; ++i) {
        const bool shown = i < count && sorted[size_t(i)]->isLive;
        LeaderBoardUIDataActive(i, shown, i + 1, shown ? sorted[size_t(i)].get() : nullptr);
    }
}

void LeaderBoard::ScaleHeight(float factor) {
    auto* rt = go().GetComponent<eng::RectTransform>();
    if (!rt) return;
    // A board of fixed height (its anchors meet in y) scales its authored height, which holds before
    // the first layout too; a stretched one scales its laid-out height.
    if (rt->anchorMin.y == rt->anchorMax.y)
        rt->sizeDelta.y *= factor;
    else
        rt->SetSizeWithCurrentAnchors(1, rt->rect().height * factor);
}

void LeaderBoard::LeaderBoardUIDataActive(int idx, bool active, int place, const LeaderBoardData* data) {
    if (idx < 0 || idx >= int(places.size())) return;
    LeaderBoardUIData& slot = places[size_t(idx)];
    eng::SceneObject* row = idx < tf().childCount() ? &tf().GetChild(idx)->gameObject() : nullptr;
    if (!active || !data) {
        if (row) row->SetActive(false);
        return;
    }
    if (row) row->SetActive(true);
    const GameController& gc = A::GC();
    const bool player = data->isPlayer;
    eng::Color bg, name = eng::Color::clear();
    if (!isHud) {
        bg = player ? gc.LbgPlayerCol : gc.LbgBotCol;
        if (gc.isLbgNameUseCol) name = data->col;
    } else if (gc.isLbhBgColConst) {
        bg = player ? gc.LbhPlayerCol : gc.LbhBotCol;
        name = data->col;
    } else {
        bg = data->col;
        name = player ? gc.LbhPlayerCol : gc.LbhBotCol;
    }
    if (slot.bgImg) slot.bgImg->color = bg;
    if (slot.nameTxt) {
        if (name != eng::Color::clear()) slot.nameTxt->color = name;
        slot.nameTxt->text = data->Format(nameFormat, place);
    }
    // A follower count below zero (losses past the total) is shown as none, as the counter shows it.
    const LeaderBoardData* shown = data;
    LeaderBoardData clamped;
    if (data->score < 0 || data->score2 < 0) {
        clamped = *data;
        clamped.score = std::max(clamped.score, 0.0f);
        clamped.score2 = std::max(clamped.score2, 0.0f);
        shown = &clamped;
    }
    if (slot.scoreTxt) slot.scoreTxt->text = shown->Format(scoreFormat, place);
    if (slot.score2Txt) slot.score2Txt->text = shown->Format(score2Format, place);
}

void LeaderBoard::Bind(eng::TypeBuilder<LeaderBoard>& t) {
    t.field("isHud", &LeaderBoard::isHud)
        .field("nameChild", &LeaderBoard::nameChild)
        .field("scoreChild", &LeaderBoard::scoreChild)
        .field("score2Child", &LeaderBoard::score2Child)
        .field("nameFormat", &LeaderBoard::nameFormat)
        .field("scoreFormat", &LeaderBoard::scoreFormat)
        .field("score2Format", &LeaderBoard::score2Format);
}

}  // namespace game
