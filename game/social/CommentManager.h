#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}

namespace game {

/// The live stream's viewer side: a viewer count (`watchCounter`) that grows by 4 every frame and that
/// gates and pickups double or halve, the interval between comments that follows it, and the stream's
/// running clock while playing. The HUD shows the count in the short-number form. There is one in the
/// scene; the level spawner holds it as `commManager`, the collision rules as `comm`.
class CommentManager : public eng::Behaviour {
public:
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
    /// Greeting phase: true until the four greetings have been shown.
    bool greetingComms = true;
    /// Laughing phase: set (by the ice) to run the laughing comments once.
    bool laughComms = false;

    void Start() override;
    void Update() override;

    /// The interval table: sets `timer` from `watchCounter` (counts of exactly 5000, 10000, 15000,
    /// 20000, 30000 and 50000 leave it as it is).
    void SetCommSpeed();
    /// A good gate or a pickup: twice the viewers. Reports "viewers" in the event stream.
    void DoubleViewers();
    /// A bad gate: half the viewers, whole-number division (7 becomes 3). Reports "viewers".
    void HalveViewers();

    /// The comment interval in seconds for `viewers`, or `current` at the table's exact bounds.
    static float CommSpeed(int viewers, float current);
    /// The clock text for `seconds` of play: minutes with a leading "0" below 10, ":", seconds rounded
    /// half to even with a leading "0" up to 9 (so 59.6 s reads "00:60").
    static std::string LiveClock(float seconds);

    static void Bind(eng::TypeBuilder<CommentManager>& t);

private:
    void ShowViewers();
    void ReportViewers();
};

}  // namespace game
