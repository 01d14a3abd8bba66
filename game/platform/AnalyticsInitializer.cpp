/*
 * Starts analytics from within a scene; if the service already runs, its Start changes nothing.
 */
#include "game/platform/AnalyticsInitializer.h"

#include "engine/core/Registry.h"
#include "game/platform/Analytics.h"

namespace game {

void AnalyticsInitializer::Start() {
    Analytics::Initialize();
}

void AnalyticsInitializer::Bind(eng::TypeBuilder<AnalyticsInitializer>& t) {
    // Puts this Start ahead of behaviours with a higher order, which may send events in theirs.
    t.order(-100);
}

}  // namespace game
