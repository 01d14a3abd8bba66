/*
 * Counts frame time after starting analytics, then makes a one-time hand-over to the next scene,
 * whether or not the configuration arrived.
 */
#include "game/platform/Initializer.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/platform/ABTestManager.h"
#include "game/platform/Analytics.h"

namespace game {

void Initializer::Start() {
    Analytics::Initialize();
}

void Initializer::Update() {
    if (requested_) return;
    timer += eng::Time::deltaTime();
    const bool ready = Analytics::RemoteConfigReady();
    // A ready configuration ends the wait at once; otherwise 2 s does.
    if (!ready && timer < SecondsToWait) return;
    eng::Log::Info(std::string("Initializer: remote config ready: ") + (ready ? "True" : "False"));
    eng::Log::Info("Initializer: remote config: " + Analytics::RemoteConfigText());
    // Init precedes the scene load so that "Main" is requested after the test holder is set up.
    if (ABTestManager* ab = ABTestManager::Instance()) ab->Init();
    eng::World::Get().LoadScene("Main");
    requested_ = true;
}

}  // namespace game
