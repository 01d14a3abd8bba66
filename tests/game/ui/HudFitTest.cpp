// Every counter on the game's canvas fits the widest value it can be given, on one line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gameplay/Player.h"
#include "game/social/CommentManager.h"
#include "tests/game/gameplay/GameWorld.h"

namespace {

eng::SceneObject* At(eng::SceneObject& root, const std::string& path) {
    eng::SceneObject* o = &root;
    size_t from = 0;
    while (o && from < path.size()) {
        size_t to = path.find('/', from);
        std::string name = path.substr(from, to == std::string::npos ? std::string::npos : to - from);
        eng::SceneObject* next = nullptr;
        for (eng::Transform* c : o->transform().children())
            if (c->gameObject().name() == name) next = &c->gameObject();
        o = next;
        from = to == std::string::npos ? path.size() : to + 1;
    }
    return o;
}

// The width a rect gets from its anchors and size, given its parent's width (canvas units).
float Width(const eng::SceneObject& o, float screenWidth) {
    const eng::Transform* parent = o.transform().parent();
    const auto* rt = o.GetComponent<eng::RectTransform>();
    if (!rt) return parent ? Width(parent->gameObject(), screenWidth) : screenWidth;
    float parentWidth = parent ? Width(parent->gameObject(), screenWidth) : screenWidth;
    return parentWidth * (rt->anchorMax.x - rt->anchorMin.x) + rt->sizeDelta.x;
}

}  // namespace

class HudFit : public gametest::GameWorld {};

TEST_F(HudFit, EveryCounterFitsItsWidestValue) {
    eng::SceneObject& canvas = eng::Resources::Require("UI/Canvas");
    std::vector<std::string> counts;
    for (int n : {999, 999999, 888888, 999999999, 888888888, 2147483647})
        counts.push_back(game::Player::ShortNumber(n));
    const std::vector<std::string> clocks = {game::CommentManager::LiveClock(5999), "88:88"};
    struct Case {
        const char* path;
        const std::vector<std::string>& values;
    } cases[] = {
        {"TextParent/Followers", counts},
        {"Hud/Live/Viewers", counts},
        {"Hud/Live/Clock", clocks},
        {"Hud/Time/Value", clocks},
        {"LevelCompleted/Gain/Value", counts},
        {"LevelCompleted/Total/Value", counts},
        {"LevelCompleted/Viewers/Value", counts},
    };
    const float screenWidth = 1080;  // the canvas's reference width
    for (const Case& c : cases) {
        eng::SceneObject* o = At(canvas, c.path);
        ASSERT_NE(o, nullptr) << c.path;
        auto* text = o->GetComponent<eng::Text>();
        ASSERT_NE(text, nullptr) << c.path;
        const float room = Width(*o, screenWidth);
        for (const std::string& v : c.values) {
            eng::Text probe(*text);
            probe.text = v;
            EXPECT_LE(probe.preferredSize().x * o->transform().localScale().x, room)
                << c.path << " with " << v;
        }
    }
}
