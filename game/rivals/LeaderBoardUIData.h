#pragma once
#include <string>

#include "engine/core/Ref.h"

namespace eng {
class Image;
class Text;
class Transform;
}  // namespace eng

namespace game {

/// The widgets of one leaderboard slot: its own background image and its texts (any may be missing).
struct LeaderBoardUIData {
    eng::Ref<eng::Image> bgImg;
    eng::Ref<eng::Text> nameTxt, scoreTxt, score2Txt;

    /// The slot's widgets, the texts found at the child paths below it (see ChildAt).
    static LeaderBoardUIData Of(eng::Transform& slot, const std::string& nameChild,
                                const std::string& scoreChild, const std::string& score2Child);
    /// The object at `path` below `from`: each run of digits is a child index taken in turn, anything
    /// else separates them; "" is `from` itself. nullptr when an index is out of range.
    static eng::Transform* ChildAt(eng::Transform& from, const std::string& path);
    /// "bgImg:<name>, nameTxt:<text>, scoreTxt:<text>, score2Txt:<text>, " for the parts that exist.
    std::string ToString() const;
};

}  // namespace game
