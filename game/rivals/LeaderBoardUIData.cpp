/*
 * Resolves the widgets of one leaderboard slot from textual child paths. Of takes the image from
 * the slot itself and each text through TextAt, which walks the path with ChildAt; a path that
 * leads nowhere, or to an object without a text, leaves that widget null.
 */
#include "game/rivals/LeaderBoardUIData.h"

#include <cctype>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

eng::Text* TextAt(eng::Transform& slot, const std::string& path) {
    eng::Transform* t = LeaderBoardUIData::ChildAt(slot, path);
    return t ? t->gameObject().GetComponent<eng::Text>() : nullptr;
}

}  // namespace

// For "0/2" this goes to child 0 of the start, then to child 2 of that; "0" and "/0" lead to the
// same object.
eng::Transform* LeaderBoardUIData::ChildAt(eng::Transform& from, const std::string& path) {
    eng::Transform* t = &from;
    size_t i = 0;
    while (i < path.size()) {
        // The cast matters because isdigit is undefined for negative char values, which non-ASCII
        // bytes can be.
        if (!std::isdigit(static_cast<unsigned char>(path[i]))) {
            ++i;
            continue;
        }
        long index = 0;
        for (; i < path.size() && std::isdigit(static_cast<unsigned char>(path[i])); ++i) {
            index = index * 10 + (path[i] - '0');
            // Stopping here keeps a long run of digits from overflowing index.
            if (index > 1000000) return nullptr;
        }
        if (index >= t->childCount()) return nullptr;
        t = t->GetChild(int(index));
    }
    return t;
}

LeaderBoardUIData LeaderBoardUIData::Of(eng::Transform& slot, const std::string& nameChild,
                                        const std::string& scoreChild, const std::string& score2Child) {
    LeaderBoardUIData d;
    d.bgImg = slot.gameObject().GetComponent<eng::Image>();
    d.nameTxt = TextAt(slot, nameChild);
    d.scoreTxt = TextAt(slot, scoreChild);
    d.score2Txt = TextAt(slot, score2Child);
    return d;
}

std::string LeaderBoardUIData::ToString() const {
    std::string s;
    if (bgImg) s += "bgImg:" + bgImg->gameObject().name() + ", ";
    if (nameTxt) s += "nameTxt:" + nameTxt->text + ", ";
    if (scoreTxt) s += "scoreTxt:" + scoreTxt->text + ", ";
    if (score2Txt) s += "score2Txt:" + score2Txt->text + ", ";
    return s;
}

}  // namespace game
