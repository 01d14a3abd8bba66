/*
 * Keeps one surviving holder of the A/B-test variant and fills it from the remote configuration on
 * request.
 */
#include "game/platform/ABTestManager.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "game/platform/Analytics.h"

namespace game {

void ABTestManager::Awake() {
    // A later copy leaves before it can replace the registered instance, and its whole object goes
    // with it.
    if (instance_ && instance_.get() != this) {
        eng::Destroy(gameObject());
        return;
    }
    instance_ = this;
    eng::DontDestroyOnLoad(gameObject());
}

void ABTestManager::Init() {
    // Called before the configuration is ready, this yields "default", and the value stays so
    // until Init runs again.
    TestABVariable = Analytics::RemoteValue("ab_test_key", "default");
    eng::Log::Info("AB:TestABVariable: " + TestABVariable);
}

void ABTestManager::Bind(eng::TypeBuilder<ABTestManager>& t) {
    t.field("TestABVariable", &ABTestManager::TestABVariable).method("Init", &ABTestManager::Init);
}

}  // namespace game
