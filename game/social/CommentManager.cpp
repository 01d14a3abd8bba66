#include "game/social/CommentManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Events.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gameplay/Player.h"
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

eng::SceneObject* ChildAt(eng::SceneObject& o, int index) {
    eng::Transform& t = o.transform();
    return index < t.childCount() ? &t.GetChild(index)->gameObject() : nullptr;
}

}  // namespace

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
    SocialRandom::Seed(eng::Random::seed() * 31 + uint64_t(GameController::Level));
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

eng::SceneObject* CommentManager::NewRow() {
    eng::SceneObject* pf = personPf.get();
    eng::SceneObject* panel = Feed();
    if (!pf || !panel) return nullptr;
    eng::SceneObject& row = eng::Instantiate(*pf, &panel->transform());
    row.SetActive(true);
    if (eng::RectTransform* rt = RectOf(row)) rt->anchoredPosition = anchPos - eng::Vector2{0, 100};
    personComments.insert(personComments.begin(), eng::Ref<eng::SceneObject>(&row));
    return &row;
}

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
    if (eng::RectTransform* rt = RectOf(reaction)) rt->anchoredPosition = {float(xs[size_t(txtCount)]), 0};
    if (!reaction.GetComponent<ReactionCount>()) reaction.AddComponent<ReactionCount>();
}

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

void CommentManager::MoveRows() {
    for (size_t i = 0; i < personComments.size() && i < positions.size(); ++i) {
        eng::SceneObject* row = personComments[i].get();
        if (!row || !row->activeSelf()) continue;
        if (eng::RectTransform* rt = RectOf(*row))
            rt->anchoredPosition = rt->anchoredPosition + (positions[i] - rt->anchoredPosition) * 0.1f;
    }
}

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

void CommentManager::HalveViewers() {
    watchCounter /= 2;
    ReportViewers();
}

void CommentManager::ReportViewers() {
    ShowViewers();
    if (eng::Events::enabled()) eng::Events::Emit("viewers", {{"viewers", watchCounter}});
}

void CommentManager::Report(const char* phase, const std::string& text) const {
    if (eng::Events::enabled())
        eng::Events::Emit("comment", {{"phase", phase}, {"text", text}, {"reaction", isCommentReaction}});
}

void CommentManager::ShowViewers() {
    if (viewersTxt) viewersTxt->text = Player::ShortNumber(watchCounter);
}

std::string CommentManager::LiveClock(float seconds) {
    // Round the whole time first, so that a minute rolls over together with its seconds.
    long total = std::max(0L, long(std::nearbyint(double(seconds))));  // halves to even
    auto twoDigits = [](long v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return twoDigits(total / 60) + ":" + twoDigits(total % 60);
}

void CommentManager::Bind(eng::TypeBuilder<CommentManager>& t) {
    t.field("timer", &CommentManager::timer)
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
