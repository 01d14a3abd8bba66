#include "game/platform/AnalyticsInitializer.h"

#include "game/platform/Analytics.h"

namespace game {

void AnalyticsInitializer::Start() {
    Analytics::Initialize();
}

}  // namespace game
