// The facade A's haptics and analytics shortcuts: the spine declares them (game/main/A.h) and the
// platform glue defines them over its Vibrator and Analytics, so the spine's own sources never include
// the platform's headers.
#include <cstdint>
#include <string>

#include "game/main/A.h"
#include "game/main/GameController.h"
#include "game/platform/Analytics.h"
#include "game/platform/Vib.h"
#include "game/platform/Vibrator.h"

namespace game {

void A::Progression(ProgressionStatus status, const std::string& name) {
    Analytics::Progression(status, name);
}
void A::Progression(ProgressionStatus status, const std::string& name, int score) {
    Analytics::Progression(status, name, score);
}

void A::Vibrate(int64_t ms) {
    Vibrator::Vibrate(ms);
}

void A::Vibrate(Vib v) {
    if (!GameController::IsVibration) return;
    switch (v) {
        case Vib::Success:
            Vibrator::Pattern({20, 20});
            break;
        case Vib::Warning:
            Vibrator::Pattern({10, 10});
            break;
        case Vib::Error:
            Vibrator::Pattern({20, 20, 20});
            break;
        case Vib::Light:
            Vibrator::Vibrate(10);
            break;
        case Vib::Medium:
            Vibrator::Vibrate(15);
            break;
        case Vib::Heavy:
            Vibrator::Vibrate(20);
            break;
    }
}

}  // namespace game
