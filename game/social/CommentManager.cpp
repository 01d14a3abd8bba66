#include "game/social/CommentManager.h"

#include <cmath>
#include <limits>

#include "engine/core/Events.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/gameplay/Player.h"
#include "game/main/MB.h"

namespace game {

void CommentManager::Start() {
    watchCounter = 0;
    laughComms = false;
    ShowViewers();
}

void CommentManager::Update() {
    watchCounter += 4;
    time += eng::Time::deltaTime();
    SetCommSpeed();
    // Adding the comment rows themselves is the feed's visual side; the interval keeps running so the
    // pace is right once rows are shown.
    if (time > timer) time = 0;
    if (MB::IsPlaying()) {
        liveTimer += eng::Time::deltaTime();
        if (liveTimerTxt) liveTimerTxt->text = LiveClock(liveTimer);
    }
    ShowViewers();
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

void CommentManager::ShowViewers() {
    if (viewersTxt) viewersTxt->text = Player::ShortNumber(watchCounter);
}

std::string CommentManager::LiveClock(float seconds) {
    auto twoDigits = [](long v, bool padNine) {
        std::string s = std::to_string(v);
        return (padNine ? v <= 9 : v < 10) ? "0" + s : s;
    };
    long minutes = long(std::floor(seconds / 60));
    // nearbyint rounds half to even under the default rounding mode.
    long secs = long(std::nearbyint(std::fmod(seconds, 60.0f)));
    return twoDigits(minutes, false) + ":" + twoDigits(secs, true);
}

void CommentManager::Bind(eng::TypeBuilder<CommentManager>& t) {
    t.field("timer", &CommentManager::timer)
        .field("watchCounter", &CommentManager::watchCounter)
        .field("liveTimer", &CommentManager::liveTimer)
        .field("liveTimerTxt", &CommentManager::liveTimerTxt)
        .field("viewersTxt", &CommentManager::viewersTxt)
        .field("greetingComms", &CommentManager::greetingComms)
        .field("laughComms", &CommentManager::laughComms)
        .method("DoubleViewers", &CommentManager::DoubleViewers)
        .method("HalveViewers", &CommentManager::HalveViewers);
}

}  // namespace game
