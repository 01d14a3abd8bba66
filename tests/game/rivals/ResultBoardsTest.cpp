// The rivals joined to the game: the HUD ranking during play, the full boards on the result screens, the
// name tags cleared on a game over and the final ranking on the event stream.
#include <gtest/gtest.h>

#include "engine/core/Events.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/rivals/LeaderBoard.h"
#include "game/rivals/RivalsWorld.h"
#include "game/ui/CanvasController.h"
#include "game/ui/GameOver.h"
#include "game/ui/LevelCompleted.h"

namespace {

using game::GameController;
using game::GameState;

// Wires a small canvas by hand: a two-slot HUD board and a four-slot board on each result screen.
// Tests set scores on the shared records, run frames, and then read both the rows on screen and
// the "board" events collected by the observer.
class ResultBoards : public rivalstest::RivalsWorld {
protected:
    ResultBoards() {
        player = &MakePlayer();
        a = &MakeBot("A");
        b = &MakeBot("B");
        // The spawner comes after the player and both bots because it lists the characters that
        // exist when it is made.
        Spawner();
        auto& canvas = eng::SceneObject::Create("Canvas");
        cc = &canvas.AddComponent<game::CanvasController>();
        cc->hud = &eng::SceneObject::Create("Hud", &canvas.transform());
        cc->hudLeaderBoard = &Board("HudBoard", *cc->hud, 2, true);
        auto& over = eng::SceneObject::Create("GameOver", &canvas.transform());
        cc->gameOverUnCompleted = &over.AddComponent<game::GameOver>();
        cc->gameOverUnCompleted->leaderBoard = &Board("Board", over, 4, false);
        auto& done = eng::SceneObject::Create("LevelCompleted", &canvas.transform());
        auto& lc = done.AddComponent<game::LevelCompleted>();
        lc.time = 0;
        lc.leaderBoard = &Board("Board", done, 4, false);
        cc->levelCompleted = &lc;
        gc->isNewBest = false;
        observer = eng::Events::AddObserver([this](std::string_view type, const nlohmann::json& f) {
            if (type == "board") boards.push_back(f);
        });
    }
    // The observer's callback captures this, so it has to go before the fixture does; a later
    // event would otherwise write into a destroyed vector.
    ~ResultBoards() override { eng::Events::RemoveObserver(observer); }

    game::LeaderBoard& Board(const char* name, eng::SceneObject& parent, int slots, bool hud) {
        auto& o = eng::SceneObject::Create(name, &parent.transform());
        o.AddComponent<eng::RectTransform>();
        for (int i = 0; i < slots; ++i) {
            auto& slot = eng::SceneObject::Create("Slot", &o.transform());
            slot.AddComponent<eng::Image>();
            eng::SceneObject::Create("Name", &slot.transform()).AddComponent<eng::Text>();
        }
        o.SetActive(false);  // wakes with its paths set, as from a scene file
        auto& board = o.AddComponent<game::LeaderBoard>();
        board.isHud = hud;
        board.nameChild = "0";
        board.scoreChild = board.score2Child = "1";  // no such child: no score texts
        o.SetActive(true);
        return board;
    }
    // Hidden slots are left out instead of marked, so the result can be shorter than the board and
    // its length is checked along with the names.
    static std::vector<std::string> Rows(const game::LeaderBoard& board) {
        std::vector<std::string> out;
        for (const auto& p : board.places)
            if (p.bgImg->gameObject().activeSelf()) out.push_back(p.nameTxt->text);
        return out;
    }
    void Start(const char* name) {
        // The names must be set after this frame: the deal writes drawn names into the records and
        // would replace any given earlier.
        Frames(1);  // the controller's first frame builds the level, which deals the records
        a->data->name = "Ann";
        b->data->name = "Bea";
        game::LeaderBoardData::SetPlayerData(name);
        gc->Play();
    }

    // These point to objects owned by the world and are not freed here.
    game::Player* player = nullptr;
    game::Bot *a = nullptr, *b = nullptr;
    game::CanvasController* cc = nullptr;
    std::vector<nlohmann::json> boards;
    int observer = 0;
};

TEST_F(ResultBoards, TheHudRanksEveryFrameAndTheGameOverScreenShowsTheFullBoard) {
    Start("Zoe");
    // Zoe is still at 0, so the ranking is Bea 9, Ann 5, Zoe 0. The first slot shows the leader
    // and the last one skips Ann to show the player in third place.
    a->data->score = 5;
    b->data->score = 9;
    Frames(1);
    EXPECT_EQ(Rows(*cc->hudLeaderBoard), (std::vector<std::string>{"Bea", "Zoe"}))
        << "the last slot: the player";
    // With 7 the player passes Ann into second place, which is the last slot anyway, so the rows
    // look the same as before.
    player->data->score = 7;
    Frames(1);
    EXPECT_EQ(Rows(*cc->hudLeaderBoard), (std::vector<std::string>{"Bea", "Zoe"}));
    // With 10 the player leads and fills the first slot; the second is then hidden rather than
    // given to Bea.
    player->data->score = 10;
    Frames(1);
    EXPECT_EQ(Rows(*cc->hudLeaderBoard), (std::vector<std::string>{"Zoe"}))
        << "first: the last slot is not needed";

    gc->GameOver(false);
    Frames(2);
    EXPECT_EQ(GameController::State, GameState::GameOver);
    EXPECT_EQ(Rows(*cc->gameOverUnCompleted->leaderBoard), (std::vector<std::string>{"Zoe", "Bea", "Ann"}));
    // Two frames have passed on the result screen, yet the ranking is reported once and not on
    // each frame.
    ASSERT_EQ(boards.size(), 1u);
    EXPECT_EQ(boards[0]["screen"], "gameOverUnCompleted");
    ASSERT_EQ(boards[0]["rows"].size(), 3u);
    // The whole row is compared, so a missing, renamed or additional key fails too.
    EXPECT_EQ(boards[0]["rows"][0],
              (nlohmann::json{{"place", 1}, {"name", "Zoe"}, {"score", 10.0}, {"player", true}}));
    EXPECT_EQ(boards[0]["rows"][2]["name"], "Ann");
}

TEST_F(ResultBoards, TheLevelCompletedScreenShowsTheFullBoardWithoutTheDroppedOut) {
    Start("Zoe");
    a->data->score = 3;
    // Bea is out before the level ends, so she is absent from the screen and from the event alike,
    // which leaves Ann's 3 ahead of the player.
    b->data->isLive = false;
    gc->LevelCompleted();
    Frames(2);
    EXPECT_EQ(Rows(*cc->levelCompleted->leaderBoard), (std::vector<std::string>{"Ann", "Zoe"}));
    ASSERT_EQ(boards.size(), 1u);
    EXPECT_EQ(boards[0]["screen"], "levelCompleted");
    EXPECT_EQ(boards[0]["rows"].size(), 2u);
}

}  // namespace
