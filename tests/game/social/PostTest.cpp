#include "game/social/Post.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Resources.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/gameplay/Girl.h"
#include "game/gameplay/PlayerCollissionController.h"
#include "game/gameplay/Vis.h"
#include "game/social/PhotoChooser.h"
#include "game/social/PostPhoto.h"
#include "game/social/ReactionCount.h"
#include "tests/game/gameplay/GameWorld.h"

using game::Post;

TEST(PhotoIndex, TitlesMatchExactlyAndAnythingElseIsZero) {
    // Matching is case-sensitive, so "food" and "Make up" miss. Index 0 is both the photo of "Tik
    // Tok" and the fallback, so a result of 0 does not prove that the title was known.
    struct Case {
        const char* title;
        int index;
    } cases[] = {{"Tik Tok", 0}, {"Dinner", 1},    {"Food", 1},  {"Make Up", 2}, {"Selfie", 3},
                 {"Travel", 4},  {"Home Work", 5}, {"Smoke", 6}, {"Work", 7},    {"Bikini", 8},
                 {"food", 0},    {"Make up", 0},   {"", 0}};
    for (const Case& c : cases) EXPECT_EQ(Post::getPhotoIndexFromTitle(c.title), c.index) << c.title;
}

TEST(ReactionIncrement, MoreViewersTickFasterAndExactBoundsAddNothing) {
    struct Case {
        // Both sides of each band are strict: 4999 gives 2 and 5001 gives 3, while exactly 5000
        // falls in neither band and gives 0.
        int viewers, add;
    } cases[] = {{0, 2},     {4999, 2},  {5000, 0},  {5001, 3},  {9999, 3},
                 {10000, 0}, {10001, 4}, {15000, 0}, {15001, 5}, {20000, 0},
                 {20001, 6}, {30000, 0}, {30001, 7}, {50000, 0}, {50001, 8}};
    for (const Case& c : cases) EXPECT_EQ(game::ReactionCount::Increment(c.viewers), c.add) << c.viewers;
}

namespace {

// The level's world (runner, girl, rules) with a post made over the runner, as the finish line does.
class PostOnStage : public gametest::GameWorld {
protected:
    void SetUp() override {
        root = &eng::Instantiate(eng::Resources::Require("Level/World"));
        rules = root->GetComponentInChildren<game::PlayerCollissionController>();
        // The post hangs on this object, so it must not fall while frames run.
        rules->GetComponent<eng::Rigidbody>()->useGravity(false);
        Frames(2);
    }
    // The gate flag is set before the card exists and the title straight after, so both are in
    // place before the card's first frame.
    Post& MakePost(const std::string& title, bool goodDoor) {
        rules->GoodDoor = goodDoor;
        eng::SceneObject& card =
            eng::Instantiate(eng::Resources::Require("Social/Post"), &rules->transform());
        Post* post = card.GetComponent<Post>();
        post->postTitleText = title;
        return *post;
    }
    // Frames until the card has grown in (the first counting frame).
    int GrowIn(Post& post) {
        // The limit of 200 frames keeps a card that never starts from hanging the test run.
        int n = 0;
        while (!post.starting && n < 200) Frames(1), ++n;
        return n;
    }
    std::string Likes(Post& post) { return game::Vis::TextOf(*post.LikeText); }
    eng::SceneObject* root = nullptr;
    game::PlayerCollissionController* rules = nullptr;
};

}  // namespace

TEST_F(PostOnStage, CountsSeventyThousandAFrameToFourMillionThenShrinksAway) {
    Post& post = MakePost("Selfie", true);
    // A Ref turns false once its object is destroyed, so the removal can be checked at the end
    // without touching the dead post.
    eng::Ref<eng::SceneObject> card(&post.gameObject());
    GrowIn(post);
    EXPECT_FLOAT_EQ(post.transform().localScale().x, 0.4f);
    EXPECT_EQ(Likes(post), "70k") << "the first counting frame";
    // With the first counting frame this makes 57 steps: 57 × 70000 = 3990000. One more step would
    // give 4060000, so the count is cut to 4000000.
    Frames(56);
    EXPECT_EQ(post.postNum, 3990000);
    Frames(1);
    EXPECT_EQ(post.postNum, 4000000) << "the 58th counting frame";
    EXPECT_EQ(Likes(post), "4m");
    EXPECT_TRUE(post.Like->activeSelf());
    EXPECT_FALSE(post.disLike->activeSelf());
    // Pulse (about 14 frames), 50 at rest, then 15 shrinking: gone within two seconds.
    Seconds(2);
    EXPECT_FALSE(card) << "the card removes itself";
}

TEST_F(PostOnStage, ABadLastGateShowsTheDislike) {
    Post& post = MakePost("Travel", false);
    GrowIn(post);
    EXPECT_TRUE(post.disLike->activeSelf());
    EXPECT_FALSE(post.Like->activeSelf());
}

TEST_F(PostOnStage, ThePhotoOfTheTitleIsDrawnFromTheModelOnShow) {
    game::Girl* girl = root->GetComponentInChildren<game::Girl>();
    girl->ChangeGirl(2, false);
    Frames(2);
    Post& post = MakePost("Home Work", true);
    Frames(3);
    eng::Transform* sets = post.Images->transform().GetChild(2);
    ASSERT_TRUE(sets->gameObject().activeSelf()) << "the set of model 2";
    EXPECT_FALSE(post.Images->transform().GetChild(0)->gameObject().activeSelf());
    auto* chooser = sets->gameObject().GetComponent<game::PhotoChooser>();
    EXPECT_EQ(chooser->PhotoIndex, 5);
    eng::SceneObject& photo = *chooser->photos[5];
    ASSERT_TRUE(photo.activeSelf());
    EXPECT_EQ(photo.GetComponent<game::PostPhoto>()->model, 2) << "each set draws its own model";
    EXPECT_FALSE(chooser->photos[0]->activeSelf());
    auto tex = photo.GetComponent<eng::MeshRenderer>()->material().mainTexture;
    ASSERT_NE(tex, nullptr) << "the photo is drawn, not shipped";
    // Somewhere in the middle of the picture the girl differs from the plain backdrop at its edge.
    eng::Color edge = tex->GetPixel(1, tex->height() / 2);
    bool subject = false;
    for (int x = 0; x < tex->width() && !subject; ++x) {
        eng::Color c = tex->GetPixel(x, tex->height() / 2);
        subject = std::abs(c.r - edge.r) + std::abs(c.g - edge.g) + std::abs(c.b - edge.b) > 0.3f;
    }
    EXPECT_TRUE(subject);
}

TEST_F(PostOnStage, LevelCompletionRemovesAPostUnlessItIsTheStagesOwn) {
    Post& runPost = MakePost("Food", true);
    Post& stagePost = MakePost("Food", true);
    stagePost.keepOnLevelCompleted = true;
    // Both references are taken while the posts are alive, since one post is about to be
    // destroyed.
    eng::Ref<eng::SceneObject> a(&runPost.gameObject()), b(&stagePost.gameObject());
    Frames(3);
    game::GameController::State = game::GameState::LevelCompleted;
    Frames(1);
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);
}

TEST_F(PostOnStage, AddToTotalLikeCountsOnce) {
    Post& post = MakePost("Food", true);
    Frames(1);
    int before = rules->Number;
    // The full 4000000 is credited at once, although after one frame the card is nowhere near that
    // count. The second call must add nothing, or the total would rise by 8000000.
    post.AddToTotalLike(true);
    post.AddToTotalLike(true);
    EXPECT_EQ(rules->Number, before + 4000000);
}
