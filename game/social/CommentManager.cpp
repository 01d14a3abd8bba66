#include "game/social/CommentManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Events.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneFile.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/PlayerMovementController.h"
#include "game/main/GameController.h"
#include "game/main/MB.h"
#include "game/social/EmojiArt.h"
#include "game/social/ReactionCount.h"
#include "game/social/SocialRandom.h"

namespace game {

namespace {

// Room left and right of a comment's text on its backing (the text's own rect is this much narrower).
constexpr float kBubblePadding = 28;

eng::RectTransform* RectOf(eng::SceneObject& o) {
    return o.GetComponent<eng::RectTransform>();
}

// Gives nullptr past the last child, so callers can probe a row's layout without knowing it is
// complete.
eng::SceneObject* ChildAt(eng::SceneObject& o, int index) {
    eng::Transform& t = o.transform();
    return index < t.childCount() ? &t.GetChild(index)->gameObject() : nullptr;
}

}  // namespace

// Keep this list, badTexts, space and spaceBad at the same length: txtCount wraps on the length of
// this one and also indexes the two position lists.
const std::vector<std::string>& CommentManager::niceTexts() {
    static const std::vector<std::string> texts = {
        "Wow so cool", "When i get star..", "Just makes me laugh, Love it", "So pretty", "This is awesome.."};
    return texts;
}

const std::vector<std::string>& CommentManager::badTexts() {
    static const std::vector<std::string> texts = {"You suck", "No life dog", "She thinks she cool or smt",
                                                   "Wow so bad", "Get good"};
    return texts;
}

const std::vector<std::string>& CommentManager::greetTxts() {
    static const std::vector<std::string> texts = {"Hi pretty", "Your finally here", "Good morning",
                                                   "Hello there"};
    return texts;
}

const std::vector<std::string>& CommentManager::laughingTxts() {
    static const std::vector<std::string> texts = {"LOL", "You fail haha", "This live so funny xD",
                                                   "Steam fail 2021 lmao"};
    return texts;
}

// Horizontal positions for the reaction beside a nice comment, entry i belonging to
// niceTexts()[i]; spaceBad pairs with badTexts in the same way.
const std::vector<int>& CommentManager::space() {
    static const std::vector<int> xs = {390, 460, 710, 330, 490};
    return xs;
}

const std::vector<int>& CommentManager::spaceBad() {
    static const std::vector<int> xs = {300, 340, 680, 390, 330};
    return xs;
}

eng::SceneObject* CommentManager::Feed() {
    return feed ? feed.get() : &gameObject();
}

void CommentManager::Start() {
    LoadMoods();
    eng::SceneObject* panel = Feed();
    if (eng::SceneObject* pf = panel ? ChildAt(*panel, 0) : nullptr) {
        personPf = pf;
        personComments.emplace_back(pf);
        if (eng::RectTransform* rt = RectOf(*pf)) anchPos = rt->anchoredPosition;
        SetRow(*pf, niceTexts().back());
        pf->SetActive(false);
        positions.push_back(anchPos);
    }
    watchCounter = 0;
    laughComms = false;
    ShowViewers();
}

void CommentManager::Update() {
    WatchTheFinish();
    const int ticks = MB::Ticks60(ticks_);
    watchCounter =
        int(std::min<long long>(std::numeric_limits<int>::max(), (long long)watchCounter + 4 * ticks));
    time += eng::Time::deltaTime();
    SetCommSpeed();
    if (time > timer) {
        AddComment();
        time = 0;
    }
    for (int i = 0; i < ticks; ++i) MoveRows();
    if (MB::IsPlaying()) {
        liveTimer += eng::Time::deltaTime();
        if (liveTimerTxt) liveTimerTxt->text = LiveClock(liveTimer);
    }
    ShowViewers();
}

int CommentManager::PickAvatar(int count) {
    return SocialRandom::Range(0, count - 1);
}

void CommentManager::AddComment() {
    if (!moods_.empty()) {
        AddMoodComment();
        return;
    }
    const char* phase = laughComms ? "laughing" : greetingComms ? "greeting" : "nice";
    std::string text;
    eng::SceneObject* row = NewRow();
    isCommentReaction = false;
    if (laughComms) {
        const auto& texts = laughingTxts();
        if (txtCount > int(texts.size()) - 1) txtCount = 0;
        text = texts[size_t(txtCount)];
        if (row) SetRow(*row, text);
        if (txtCount < int(texts.size()) - 1) {
            txtCount += 1;
        } else {
            laughComms = false;
            txtCount = 0;
        }
    } else if (greetingComms) {
        const auto& texts = greetTxts();
        txtCount = std::clamp(txtCount, 0, int(texts.size()) - 1);
        text = texts[size_t(txtCount)];
        if (row) SetRow(*row, text);
        if (txtCount < int(texts.size()) - 1)
            txtCount += 1;
        else
            greetingComms = false;
    } else {
        isNiceCommenter = SocialRandom::Value() < 0.5f;
        if (!isNiceCommenter) isNiceCommenter = SocialRandom::Value() < 0.5f;
        const auto& texts = isNiceCommenter ? niceTexts() : badTexts();
        txtCount = std::clamp(txtCount, 0, int(texts.size()) - 1);
        text = texts[size_t(txtCount)];
        if (!isNiceCommenter) phase = "mean";
        if (row) SetRow(*row, text);
        isCommentReaction = SocialRandom::Value() < 0.5f;
        if (isCommentReaction && row) AttachReaction(*row, isNiceCommenter);
        txtCount = txtCount < int(niceTexts().size()) - 1 ? txtCount + 1 : 0;
    }
    if (row) {
        eng::RectTransform* rt = RectOf(*row);
        positions.push_back(rt ? rt->anchoredPosition : eng::Vector2{});
        Retarget();
    }
    Report(phase, text);
}

namespace {
constexpr float kEnterBelow = 40;  // canvas units under its resting place that a new row starts from
}  // namespace

eng::SceneObject* CommentManager::NewRow() {
    eng::SceneObject* pf = personPf.get();
    eng::SceneObject* panel = Feed();
    if (!pf || !panel) return nullptr;
    eng::SceneObject& row = eng::Instantiate(*pf, &panel->transform());
    row.SetActive(true);
    // It slides in from a little below the newest row's place: from a whole row below (100) it crossed
    // the level bar under the feed for a few frames with every comment.
    if (eng::RectTransform* rt = RectOf(row)) rt->anchoredPosition = anchPos - eng::Vector2{0, kEnterBelow};
    personComments.insert(personComments.begin(), eng::Ref<eng::SceneObject>(&row));
    return &row;
}

// Relies on the row's child order: child 0 is the backing, whose own child 0 holds the text, and
// child 1 is the avatar. A missing part is skipped.
void CommentManager::SetRow(eng::SceneObject& row, const std::string& text) {
    if (eng::SceneObject* bubble = ChildAt(row, 0))
        if (eng::SceneObject* line = ChildAt(*bubble, 0))
            if (auto* t = line->GetComponent<eng::Text>()) {
                t->text = text;
                // The backing hugs the line, so short comments do not carry a long empty bar.
                if (auto* rt = RectOf(*bubble)) rt->sizeDelta.x = t->preferredSize().x + kBubblePadding;
            }
    if (imgs.empty()) return;
    if (eng::SceneObject* avatar = ChildAt(row, 1))
        if (auto* img = avatar->GetComponent<eng::Image>())
            img->SetTexture(EmojiArt::Avatar(imgs[size_t(PickAvatar(int(imgs.size())))]));
}

void CommentManager::AttachReaction(eng::SceneObject& row, bool nice) {
    const auto& list = nice ? pCommReactions : nCommReactions;
    if (list.empty()) return;
    eng::SceneObject* pf = list[size_t(PickAvatar(int(list.size())))].get();
    if (!pf) return;
    eng::SceneObject& reaction = eng::Instantiate(*pf, &row.transform());
    const auto& xs = nice ? space() : spaceBad();
    float x = txtCount < int(xs.size()) ? float(xs[size_t(txtCount)]) : 0;
    // The feed that follows the play sets its reaction just past the text's backing.
    if (!moods_.empty())
        if (eng::SceneObject* bubble = ChildAt(row, 0))
            if (eng::RectTransform* b = RectOf(*bubble)) x = b->anchoredPosition.x + b->sizeDelta.x + 50;
    if (eng::RectTransform* rt = RectOf(reaction)) rt->anchoredPosition = {x, 0};
    if (!reaction.GetComponent<ReactionCount>()) reaction.AddComponent<ReactionCount>();
}

// Row i rests 110 * i above the newest and loses 0.3 alpha per step: 1, 0.7, 0.4, 0.1, and from
// the fifth row on it is hidden. The template is faded along with the rest, so a fresh clone may
// start out transparent until this pass sets row 0 back to 1.
void CommentManager::Retarget() {
    for (size_t i = 0; i < personComments.size() && i < positions.size(); ++i) {
        eng::SceneObject* row = personComments[i].get();
        if (!row) continue;
        eng::RectTransform* rt = RectOf(*row);
        positions[i] = {rt ? rt->anchoredPosition.x : 0, anchPos.y + 110 * float(i)};
        const float alpha = 1 - 0.3f * float(i);
        for (eng::Graphic* g : row->GetComponentsInChildren<eng::Graphic>(true))
            g->color.a = std::max(alpha, 0.0f);
        // A row no longer seen is put away rather than drawn fully transparent; the template stays.
        if (alpha <= 0 && row != personPf.get()) row->SetActive(false);
    }
}

// Each call covers a tenth of the remaining distance, so a row 100 away is next 90 away, then 81:
// quick at first, then easing in. Inactive rows are skipped.
void CommentManager::MoveRows() {
    for (size_t i = 0; i < personComments.size() && i < positions.size(); ++i) {
        eng::SceneObject* row = personComments[i].get();
        if (!row || !row->activeSelf()) continue;
        if (eng::RectTransform* rt = RectOf(*row))
            rt->anchoredPosition = rt->anchoredPosition + (positions[i] - rt->anchoredPosition) * 0.1f;
    }
}

// Returns the seconds between comments, shorter as the audience grows. A count exactly on a bound,
// such as 5000 or 10000, matches no band and keeps the current interval.
float CommentManager::CommSpeed(int viewers, float current) {
    if (viewers <= 4999) return 2;
    if (viewers > 5000 && viewers < 10000) return 1.7f;
    if (viewers > 10000 && viewers < 15000) return 1.4f;
    if (viewers > 15000 && viewers < 20000) return 1.1f;
    if (viewers > 20000 && viewers < 30000) return 0.8f;
    if (viewers > 30000 && viewers < 50000) return 0.7f;
    if (viewers > 50000) return 0.4f;
    return current;
}

void CommentManager::SetCommSpeed() {
    timer = CommSpeed(watchCounter, timer);
}

void CommentManager::DoubleViewers() {
    // Saturate rather than wrap: a long stream of doublings must not turn the audience negative.
    watchCounter = watchCounter > std::numeric_limits<int>::max() / 2 ? std::numeric_limits<int>::max()
                                                                      : watchCounter * 2;
    ReportViewers();
}

// Integer division drops the remainder, so 5 viewers become 2.
void CommentManager::HalveViewers() {
    watchCounter /= 2;
    ReportViewers();
}

// Used for the sudden changes only; the steady growth in Update calls ShowViewers directly and so
// sends no event per frame.
void CommentManager::ReportViewers() {
    ShowViewers();
    if (eng::Events::enabled()) eng::Events::Emit("viewers", {{"viewers", watchCounter}});
}

// The reaction flag records the draw, not the result: it can be true when no row or reaction
// prefab was there to show it.
void CommentManager::Report(const char* phase, const std::string& text) const {
    if (eng::Events::enabled())
        eng::Events::Emit("comment", {{"phase", phase}, {"text", text}, {"reaction", isCommentReaction}});
}

void CommentManager::ShowViewers() {
    if (viewersTxt) viewersTxt->text = Player::ShortNumber(watchCounter);
}

// Negative times show as 00:00. Minutes are not split into hours, so 3700 seconds read 61:40, and
// 59.6 rounds to 60 and reads 01:00.
std::string CommentManager::LiveClock(float seconds) {
    // Round the whole time first, so that a minute rolls over together with its seconds.
    long total = std::max(0L, long(std::nearbyint(double(seconds))));  // halves to even
    auto twoDigits = [](long v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return twoDigits(total / 60) + ":" + twoDigits(total % 60);
}

// ---- The feed that follows the play ------------------------------------------------------------------

const std::vector<std::string>& CommentManager::Moods() {
    static const std::vector<std::string> moods = {"greeting", "laughing",   "hacked", "newTier",
                                                   "bigGain",  "nearFinish", "mean",   "nice"};
    return moods;
}

namespace {

int MoodIndex(const std::string& mood) {
    const auto& moods = CommentManager::Moods();
    return int(std::find(moods.begin(), moods.end(), mood) - moods.begin());
}

// A follower change this large in one step (a big collectable, a doubling gate) is worth a comment.
constexpr int kBigGain = 300000;
// The last stretch: this many units before the finish spot.
constexpr float kNearFinish = 45;

}  // namespace

std::vector<std::vector<std::string>> CommentManager::ReadMoods(const nlohmann::json& doc,
                                                                const std::string& file) {
    auto fail = [&](const std::string& at, const std::string& what) {
        throw eng::SceneFileError(file + ": at " + at + ": " + what);
    };
    if (!doc.is_object()) fail("/", std::string("expected an object of moods, got ") + doc.type_name());
    std::vector<std::vector<std::string>> moods(Moods().size());
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const std::string at = "/" + it.key();
        int m = MoodIndex(it.key());
        if (m == int(Moods().size())) {
            std::string known;
            for (const std::string& k : Moods()) known += (known.empty() ? "" : ", ") + k;
            fail(at, "unknown mood (known: " + known + ")");
        }
        if (!it->is_array()) fail(at, std::string("expected a list of texts, got ") + it->type_name());
        for (size_t i = 0; i < it->size(); ++i) {
            const nlohmann::json& t = (*it)[i];
            if (!t.is_string() || t.get<std::string>().empty())
                fail(at + "/" + std::to_string(i), "expected a text that is not empty");
            moods[size_t(m)].push_back(t.get<std::string>());
        }
    }
    return moods;
}

void CommentManager::LoadMoods() {
    moods_.clear();
    if (texts.empty()) return;
    std::vector<std::vector<std::string>> extra;
    try {
        extra = ReadMoods(eng::Resources::LoadJson(texts), eng::Resources::PathOf(texts));
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("The feed's texts cannot be used (the built-in ones run): ") + e.what());
        return;
    }
    // The built-in texts first, then the file's (each once).
    const std::vector<const std::vector<std::string>*> builtIn = {
        &greetTxts(), &laughingTxts(), nullptr, nullptr, nullptr, nullptr, &badTexts(), &niceTexts()};
    moods_.resize(Moods().size());
    for (size_t m = 0; m < moods_.size(); ++m) {
        if (builtIn[m]) moods_[m] = *builtIn[m];
        for (const std::string& t : extra[m])
            if (std::find(moods_[m].begin(), moods_[m].end(), t) == moods_[m].end()) moods_[m].push_back(t);
        // A mood the file leaves empty speaks with the nice or mean texts.
        if (moods_[m].empty()) moods_[m] = m == size_t(MoodIndex("hacked")) ? badTexts() : niceTexts();
    }
    lastFollowers_ = 0;
    lastTier_ = 0;
    finishAsked_ = false;
    if (!observer_.id)
        observer_.id = eng::Events::AddObserver(
            [this](std::string_view type, const nlohmann::json& fields) { Observe(type, fields); });
}

void CommentManager::OnDestroy() {
    if (observer_.id) eng::Events::RemoveObserver(observer_.id);
    observer_.id = 0;
}

CommentManager::~CommentManager() {
    if (observer_.id) eng::Events::RemoveObserver(observer_.id);
}

void CommentManager::Ask(const std::string& mood) {
    if (asked_.empty() || MoodIndex(mood) < MoodIndex(asked_)) asked_ = mood;
    // What just happened is said at once, not after the interval.
    time = std::max(time, timer);
}

void CommentManager::Observe(std::string_view type, const nlohmann::json& fields) {
    if (!MB::IsPlaying()) return;
    if (type == "gate") {
        Ask(fields.value("good", false) ? "nice" : "mean");
    } else if (type == "hacker") {
        if (fields.value("phase", "") == "start") Ask("hacked");
    } else if (type == "tier") {
        // Only a rise is news (the meter also drops a tier when a hacker drains her).
        int tier = fields.value("tier", 0);
        if (tier > lastTier_) Ask("newTier");
        lastTier_ = tier;
    } else if (type == "followers") {
        int now = fields.value("followers", 0);
        if (now - lastFollowers_ >= kBigGain) Ask("bigGain");
        lastFollowers_ = now;
    }
}

void CommentManager::WatchTheFinish() {
    if (moods_.empty() || finishAsked_ || !MB::IsPlaying()) return;
    const Player* p = eng::FindObjectOfType<Player>();
    const auto* pmc = p ? p->GetComponent<PlayerMovementController>() : nullptr;
    if (!pmc || p->transform().position().z < pmc->finishZ - kNearFinish) return;
    finishAsked_ = true;
    Ask("nearFinish");
}

const std::string& CommentManager::PickOther(const std::vector<std::string>& pool, const std::string& last) {
    if (pool.size() < 2) return pool.front();
    // One draw over the texts other than the last: never the same text twice in a row.
    int skip = int(std::find(pool.begin(), pool.end(), last) - pool.begin());
    int options = skip < int(pool.size()) ? int(pool.size()) - 1 : int(pool.size());
    int k = SocialRandom::Range(0, options);
    if (skip < int(pool.size()) && k >= skip) ++k;
    return pool[size_t(k)];
}

void CommentManager::AddMoodComment() {
    // The phases stay: four greetings, the laughing run the ice asks for, then nice-or-mean, where what
    // just happened chooses the mood.
    std::string mood;
    if (laughComms) {
        mood = "laughing";
        if (txtCount >= int(laughingTxts().size()) - 1) {
            laughComms = false;
            txtCount = 0;
        } else {
            ++txtCount;
        }
    } else if (greetingComms) {
        mood = "greeting";
        if (txtCount < int(greetTxts().size()) - 1)
            ++txtCount;
        else
            greetingComms = false;
    } else if (!asked_.empty()) {
        mood = asked_;
    } else {
        isNiceCommenter = SocialRandom::Value() < 0.5f;
        if (!isNiceCommenter) isNiceCommenter = SocialRandom::Value() < 0.5f;
        mood = isNiceCommenter ? "nice" : "mean";
    }
    if (mood != "greeting" && mood != "laughing") asked_.clear();
    const std::string text = PickOther(moods_[size_t(MoodIndex(mood))], lastText_);
    lastText_ = text;
    isNiceCommenter = mood != "mean" && mood != "hacked";
    eng::SceneObject* row = NewRow();
    if (row) SetRow(*row, text);
    isCommentReaction = mood != "greeting" && SocialRandom::Value() < 0.5f;
    if (isCommentReaction && row) AttachReaction(*row, isNiceCommenter);
    if (row) {
        eng::RectTransform* rt = RectOf(*row);
        positions.push_back(rt ? rt->anchoredPosition : eng::Vector2{});
        Retarget();
    }
    Report(mood.c_str(), text);
}

void CommentManager::Bind(eng::TypeBuilder<CommentManager>& t) {
    t.field("texts", &CommentManager::texts)
        .field("timer", &CommentManager::timer)
        .field("watchCounter", &CommentManager::watchCounter)
        .field("liveTimer", &CommentManager::liveTimer)
        .field("liveTimerTxt", &CommentManager::liveTimerTxt)
        .field("viewersTxt", &CommentManager::viewersTxt)
        .field("feed", &CommentManager::feed)
        .field("greetingComms", &CommentManager::greetingComms)
        .field("laughComms", &CommentManager::laughComms)
        .field("txtCount", &CommentManager::txtCount)
        .field("imgs", &CommentManager::imgs)
        .field("pCommReactions", &CommentManager::pCommReactions)
        .field("nCommReactions", &CommentManager::nCommReactions)
        .method("DoubleViewers", &CommentManager::DoubleViewers)
        .method("HalveViewers", &CommentManager::HalveViewers)
        .method("AddComment", &CommentManager::AddComment);
}

}  // namespace game
