#pragma once
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace eng {
class Text;
}

namespace game {

/// The live stream: a column of viewer comments (avatar, one line of text, sometimes a reaction with
/// its own ticking counter) that rise and fade, a viewer count (`watchCounter`) that grows by 240 a
/// second of game time (4 every 60th; it stands still while paused) and that gates and pickups double or
/// halve, the interval between comments that follows it, and the stream's clock while playing. The stream
/// opens with four greetings, then mixes nice and mean comments (three nice to one mean); setting
/// `laughComms` (the ice does) runs the laughing comments. There is one in the scene; the level spawner holds
/// it as `commManager`, the collision rules as `comm`. Each comment is reported as a "comment" event (phase,
/// text, reaction).
///
/// With a texts file (`texts`, assets/social/Comments.json) the feed follows the play: each mood's texts
/// are the built-in ones and the file's, chosen at random and never the same text twice in a row; the
/// greeting and laughing phases run as before, and in the nice-or-mean phase what just happened picks
/// the next comment's mood (a good or bad gate: "nice" or "mean"; a hacker's attack: "hacked"; a big
/// follower gain: "bigGain"; a new tier: "newTier"; the last stretch before the finish: "nearFinish"),
/// which then comes at once. Without one it shows the built-in texts in their fixed order.
class CommentManager : public eng::Behaviour {
public:
    /// The moods, in the order of their weight when several things happen before the next comment.
    static const std::vector<std::string>& Moods();
    /// Resource path of the texts file; "" for the built-in texts in their fixed order.
    std::string texts;
    /// Seconds between comments; set every frame from the viewer count (see CommSpeed).
    float timer = 2;
    /// Seconds since the last comment.
    float time = 0;
    /// Live viewer count; 0 at start.
    int watchCounter = 0;
    /// Seconds of play so far.
    float liveTimer = 0;
    /// Shows the clock as "mm:ss" (optional).
    eng::Ref<eng::Text> liveTimerTxt;
    /// Shows the viewer count in the short-number form (optional).
    eng::Ref<eng::Text> viewersTxt;
    /// The panel whose first child is the row template and which holds the rows; this object when
    /// unset. A panel without children shows no rows (the count and the clock still run).
    eng::Ref<eng::SceneObject> feed;
    /// Greeting phase: true until the four greetings have been shown.
    bool greetingComms = true;
    /// Laughing phase: set (by the ice) to run the laughing comments once.
    bool laughComms = false;
    /// Avatar pictures, one per hair colour (drawn by EmojiArt::Avatar). The last is never drawn.
    std::vector<eng::Color> imgs;
    /// Reaction templates for nice and mean comments: an image with a child 0 picture and a child 1
    /// count text. The last of each list is never drawn.
    std::vector<eng::Ref<eng::SceneObject>> pCommReactions, nCommReactions;

    /// The rows, newest first; the template (inactive) is the last.
    std::vector<eng::Ref<eng::SceneObject>> personComments;
    /// Each row's target anchored position, same order as personComments.
    std::vector<eng::Vector2> positions;
    /// Where the newest row settles (the template's anchored position).
    eng::Vector2 anchPos{};
    /// Index of the next text, shared by every phase.
    int txtCount = 0;
    bool isCommentReaction = false;
    bool isNiceCommenter = false;

    static const std::vector<std::string>& niceTexts();
    static const std::vector<std::string>& badTexts();
    static const std::vector<std::string>& greetTxts();
    static const std::vector<std::string>& laughingTxts();
    /// x of a reaction after each nice / mean text, same order as the texts.
    static const std::vector<int>& space();
    static const std::vector<int>& spaceBad();

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    /// Stops listening to the game's events (also when the world is torn down without OnDestroy).
    ~CommentManager() override;

    /// Reads a texts file's moods: {"greeting": [text, ...], ...}, each mood one of Moods(). A fault
    /// throws eng::SceneFileError naming the file and the place.
    static std::vector<std::vector<std::string>> ReadMoods(const nlohmann::json& doc,
                                                           const std::string& file);
    /// Asks for a comment of `mood` next (it keeps the weightiest asked since the last comment).
    void Ask(const std::string& mood);
    /// The mood asked for, "" when none.
    const std::string& Asked() const { return asked_; }
    /// A text of `pool` other than `last` (any when the pool has one), drawn from the feed's generator.
    static const std::string& PickOther(const std::vector<std::string>& pool, const std::string& last);

    /// The interval table: sets `timer` from `watchCounter` (counts of exactly 5000, 10000, 15000,
    /// 20000, 30000 and 50000 leave it as it is).
    void SetCommSpeed();
    /// Adds one comment of the current phase (laughing, greeting, or nice-or-mean).
    void AddComment();
    /// A good gate or a pickup: twice the viewers. Reports "viewers" in the event stream.
    void DoubleViewers();
    /// A bad gate: half the viewers, whole-number division (7 becomes 3). Reports "viewers".
    void HalveViewers();

    /// The comment interval in seconds for `viewers`, or `current` at the table's exact bounds.
    static float CommSpeed(int viewers, float current);
    /// The clock text for `seconds` of play: the time rounded to whole seconds (halves to even), then
    /// minutes with a leading "0" below 10, ":", seconds with a leading "0" below 10 (59.6 s reads
    /// "01:00", never "00:60").
    static std::string LiveClock(float seconds);
    /// The avatar index a draw gives for `count` pictures: 0 .. count - 2 (0 when there are fewer than
    /// two); the same rule picks a reaction template.
    static int PickAvatar(int count);

    static void Bind(eng::TypeBuilder<CommentManager>& t);

private:
    double ticks_ = 0;  // the part of a 60th of a second not yet counted
    eng::SceneObject* Feed();
    eng::SceneObject* NewRow();
    void SetRow(eng::SceneObject& row, const std::string& text);
    void AttachReaction(eng::SceneObject& row, bool nice);
    void Retarget();
    void MoveRows();
    void ShowViewers();
    void ReportViewers();
    void Report(const char* phase, const std::string& text) const;
    void LoadMoods();
    void AddMoodComment();
    void Observe(std::string_view type, const nlohmann::json& fields);
    void WatchTheFinish();

    // An observer id that a copy of the feed does not share.
    struct ObserverId {
        int id = 0;
        ObserverId() = default;
        ObserverId(const ObserverId&) {}
        ObserverId& operator=(const ObserverId&) { return *this; }
    };

    eng::Ref<eng::SceneObject> personPf;
    std::vector<std::vector<std::string>> moods_;  // per Moods() entry; empty: the fixed order
    std::string asked_, lastText_;
    int lastFollowers_ = 0, lastTier_ = 0;
    bool finishAsked_ = false;
    ObserverId observer_;
};

}  // namespace game
