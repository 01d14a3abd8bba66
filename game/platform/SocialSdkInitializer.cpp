/*
 * Signals the app's activation on waking, directly when the SDK is ready and otherwise through
 * InitCallback. Both callbacks are static, so the onHide the SDK keeps does not depend on this
 * component staying alive.
 */
#include "game/platform/SocialSdkInitializer.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/platform/SocialSdk.h"

namespace game {

void SocialSdkInitializer::Awake() {
    // When the SDK is already initialised, Init is skipped and the stored onHide stays in place.
    if (SocialSdk::IsInitialized())
        SocialSdk::ActivateApp();
    else
        SocialSdk::Init(&SocialSdkInitializer::InitCallback, &SocialSdkInitializer::OnHideGame);
}

void SocialSdkInitializer::InitCallback() {
    if (SocialSdk::IsInitialized())
        SocialSdk::ActivateApp();
    else
        eng::Log::Info("SocialSdkInitializer: failed to initialize the social SDK");
}

void SocialSdkInitializer::OnHideGame(bool isGameShown) {
    eng::Time::timeScale(isGameShown ? 1.0f : 0.0f);
}

}  // namespace game
