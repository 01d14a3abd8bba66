#include "game/rivals/LeaderBoard.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/rivals/RivalsWorld.h"

namespace {

using game::LeaderBoardData;
using game::LeaderBoardDatas;

class Board : public rivalstest::RivalsWorld {
protected:
    /// A board of n slots, each an image with a name text (child 0) and a score text (child 1).
    game::LeaderBoard& Make(int n, bool hud, float height = 500) {
        auto& o = eng::SceneObject::Create("Board");
        auto& rt = o.AddComponent<eng::RectTransform>();
        rt.sizeDelta = {400, height};
        for (int i = 0; i < n; ++i) {
            auto& slot = eng::SceneObject::Create("Slot" + std::to_string(i), &o.transform());
            slot.AddComponent<eng::Image>();
            eng::SceneObject::Create("Name", &slot.transform()).AddComponent<eng::Text>();
            eng::SceneObject::Create("Score", &slot.transform()).AddComponent<eng::Text>();
        }
        o.SetActive(false);  // it finds its slots when it wakes, with the paths set as a scene sets them
        auto& b = o.AddComponent<game::LeaderBoard>();
        b.isHud = hud;
        b.nameChild = "0";
        b.scoreChild = "1";
        b.nameFormat = "(place) (name)";
        o.SetActive(true);
        return b;
    }
    /// The visible slots' name texts, top first ("-" for a hidden slot).
    static std::vector<std::string> Shown(game::LeaderBoard& b) {
        std::vector<std::string> out;
        for (int i = 0; i < b.tf().childCount(); ++i) {
            const bool on = b.tf().GetChild(i)->gameObject().activeSelf();
            // Slot child i and places[i] are taken to be the same row, so this relies on the board
            // storing its places in child order.
            out.push_back(on ? b.places[size_t(i)].nameTxt->text : "-");
        }
        return out;
    }
    /// n bots scored n, n − 1, ... 1 with the player inserted to rank at `playerPlace` (1-based).
    static LeaderBoardDatas Field(int n, int playerPlace) {
        LeaderBoardDatas d;
        for (int i = 0; i < n; ++i)
            d.push_back(std::make_shared<LeaderBoardData>("b" + std::to_string(i + 1), float(100 - 10 * i),
                                                          0.0f, false, true, eng::Color{0, 0, 1, 1}));
        // Bots score 100, 90, 80 and so on, and the player gets a value halfway between two of
        // them. For place 3 that is 105 − 20 = 85, below b2's 90 and above b3's 80, so no ties
        // arise.
        d.insert(d.begin() + (playerPlace - 1),
                 std::make_shared<LeaderBoardData>("me", float(105 - 10 * (playerPlace - 1)), 0.0f, true,
                                                   true, eng::Color{1, 0, 0, 1}));
        std::reverse(d.begin(), d.end());  // the board ranks them itself
        return d;
    }
};

// With four slots, the first three show the top three. A player in place 7 takes the last slot and
// keeps the number 7; a player in place 2 already has a row, so the last slot is hidden. With a
// single slot, that slot is the last one and shows the player at whatever place, even the first.
TEST_F(Board, HudModeKeepsTheLastSlotForThePlayersOwnPlace) {
    struct Case {
        int slots, bots, playerPlace;
        std::vector<std::string> shown;
    } cases[] = {
        {4, 8, 7, {"1 b1", "2 b2", "3 b3", "7 me"}},
        {4, 8, 2, {"1 b1", "2 me", "3 b2", "-"}},
        {4, 8, 4, {"1 b1", "2 b2", "3 b3", "4 me"}},
        {1, 5, 3, {"3 me"}},
        {1, 5, 1, {"1 me"}},
        {4, 1, 2, {"1 b1", "2 me", "-", "-"}},
    };
    for (const auto& c : cases) {
        game::LeaderBoard& b = Make(c.slots, true);
        b.Data(Field(c.bots, c.playerPlace));
        EXPECT_EQ(Shown(b), c.shown) << c.slots << " slots, player " << c.playerPlace;
        eng::Destroy(b.gameObject());
    }
}

TEST_F(Board, FullModeShowsTheLiveRecordsAndShrinksToTheRowsUsed) {
    game::LeaderBoard& b = Make(10, false, 500);
    LeaderBoardDatas d = Field(3, 2);  // four records
    b.Data(d);
    EXPECT_EQ(Shown(b),
              (std::vector<std::string>{"1 b1", "2 me", "3 b2", "4 b3", "-", "-", "-", "-", "-", "-"}));
    auto* rt = b.go().GetComponent<eng::RectTransform>();
    // Four records on ten slots keep 4/10 of the height: 500 becomes 200. The width is not
    // touched.
    EXPECT_FLOAT_EQ(rt->sizeDelta.y, 200);
    EXPECT_FLOAT_EQ(rt->sizeDelta.x, 400);
    b.Data(d);
    EXPECT_FLOAT_EQ(rt->sizeDelta.y, 80) << "each call scales the height it finds: 16/100 of the first";
    // Field returns the lowest score first and Data leaves the list's order alone, so index 0 is
    // still b3. Four records are still counted, giving 80 × 0.4 = 32; counting three would give
    // 24.
    d[0]->isLive = false;  // b3 drops out: hidden, but still counted for the height
    b.Data(d);
    EXPECT_EQ(Shown(b)[3], "-");
    EXPECT_FLOAT_EQ(rt->sizeDelta.y, 32);
}

TEST_F(Board, AFollowerCountBelowZeroShowsAsNone) {
    game::LeaderBoard& b = Make(4, false);
    b.scoreFormat = "(score)k";
    LeaderBoardDatas d = Field(2, 3);
    d.front()->score = -200;  // the player's losses past her total
    b.Data(d);
    EXPECT_EQ(b.places[2].scoreTxt->text, "0k");
    EXPECT_EQ(d.front()->score, -200) << "only the shown figure is clamped, not the record";
}

// The height is scaled by records over slots, a ratio that has no value with zero slots, so Data
// must leave the size as it is.
TEST_F(Board, ABoardWithoutSlotsIsLeftAlone) {
    game::LeaderBoard& b = Make(0, false, 300);
    b.Data(Field(3, 1));
    EXPECT_FLOAT_EQ(b.go().GetComponent<eng::RectTransform>()->sizeDelta.y, 300)
        << "no rows, no height to scale";
}

TEST_F(Board, TheCallersListKeepsItsOrder) {
    game::LeaderBoard& b = Make(4, false);
    LeaderBoardDatas d = Field(3, 4);
    // The copy holds the same pointers, so the comparison below checks order and identity. Field's
    // lowest-first order makes sure that sorting the caller's list in place would show.
    const LeaderBoardDatas before = d;
    b.Data(d);
    EXPECT_EQ(d, before);
}

// On the HUD, constBg decides which part gets the record's colour: the name when true, the
// background when false, with the controller's colour on the other. On the full board the
// background stays the controller's, and nameUseCol decides whether the name takes the record's
// colour or keeps its own.
TEST_F(Board, ColoursFollowTheControllersSettings) {
    const eng::Color own{0.2f, 0.4f, 0.6f, 1}, none{0, 0, 0, 0}, preset{0.5f, 0.5f, 0.5f, 1};
    auto bot = std::make_shared<LeaderBoardData>("bot", 1.0f, 0.0f, false, true, own);
    auto clearBot = std::make_shared<LeaderBoardData>("clear", 0.0f, 0.0f, false, true, none);
    struct Case {
        bool hud, constBg, nameUseCol;
        eng::Color bg, name, clearName;
    } cases[] = {
        {true, true, true, gc->LbhBotCol, own, none},
        {true, false, true, own, gc->LbhBotCol, gc->LbhBotCol},
        {false, true, true, gc->LbgBotCol, own, preset},  // a clear record colour leaves the name's colour
        {false, true, false, gc->LbgBotCol, preset, preset},
    };
    for (const auto& c : cases) {
        gc->isLbhBgColConst = c.constBg;
        gc->isLbgNameUseCol = c.nameUseCol;
        game::LeaderBoard& b = Make(3, c.hud);  // a HUD board keeps its last slot for the player
        // The names start from a known colour so that a name left alone can be told from one that
        // was written.
        for (auto& p : b.places) p.nameTxt->color = preset;
        b.Data({bot, clearBot});
        EXPECT_EQ(b.places[0].bgImg->color, c.bg);
        EXPECT_EQ(b.places[0].nameTxt->color, c.name);
        // The clear record's colour has alpha 0 and would make the name invisible, so it is
        // skipped and the preset remains.
        if (c.hud && c.constBg) {
            EXPECT_EQ(b.places[1].nameTxt->color, preset) << "a clear colour is never applied";
        } else {
            EXPECT_EQ(b.places[1].nameTxt->color, c.clearName);
        }
        eng::Destroy(b.gameObject());
    }
}

// Each run of digits is a child index and anything else merely separates runs, so "x0y0" and
// "//0//0//" both lead to A0. No digits at all means the starting object itself. An index past the
// last child, or too large for an int, gives null.
TEST_F(Board, ChildPathsAreDigitGroups) {
    auto& root = eng::SceneObject::Create("Slot");
    auto& a = eng::SceneObject::Create("A", &root.transform());
    auto& a0 = eng::SceneObject::Create("A0", &a.transform());
    auto& a1 = eng::SceneObject::Create("A1", &a.transform());
    eng::SceneObject::Create("B", &root.transform());
    struct Case {
        const char* path;
        eng::SceneObject* found;
    } cases[] = {{"", &root},       {"0", &a},      {"0/1", &a1},     {"x0y0", &a0},
                 {"//0//0//", &a0}, {"2", nullptr}, {"0/5", nullptr}, {"99999999999", nullptr}};
    for (const auto& c : cases) {
        eng::Transform* t = game::LeaderBoardUIData::ChildAt(root.transform(), c.path);
        EXPECT_EQ(t ? &t->gameObject() : nullptr, c.found) << '"' << c.path << '"';
    }
}

TEST_F(Board, ASlotListsItsParts) {
    game::LeaderBoard& b = Make(1, false);
    b.Data({std::make_shared<LeaderBoardData>("Quinn", 3.0f, 0.0f, false, true, eng::Color::white())});
    // The image is listed by its object's name and the texts by their content, the name already
    // formatted with its place. Each part ends in a comma and a space, the last one included.
    EXPECT_EQ(b.places[0].ToString(), "bgImg:Slot0, nameTxt:1 Quinn, scoreTxt:3, ");
}

}  // namespace
