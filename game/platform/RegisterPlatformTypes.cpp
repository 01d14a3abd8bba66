#include "engine/core/Registry.h"
#include "game/GameTypes.h"
#include "game/platform/ABTestManager.h"
#include "game/platform/AnalyticsInitializer.h"
#include "game/platform/DevOnly.h"
#include "game/platform/Initializer.h"
#include "game/platform/LoadingScreen.h"
#include "game/platform/PlayerPanel.h"
#include "game/platform/PlayerSettingsPanel.h"
#include "game/platform/SocialSdkInitializer.h"
#include "game/platform/SoundCues.h"
#include "game/platform/Vib.h"

namespace game {

void RegisterPlatformTypes() {
    auto& r = eng::Registry::Get();
    r.Enum<Vib>({{Vib::Success, "Success"},
                 {Vib::Warning, "Warning"},
                 {Vib::Error, "Error"},
                 {Vib::Light, "Light"},
                 {Vib::Medium, "Medium"},
                 {Vib::Heavy, "Heavy"}});
    r.Add<ABTestManager, eng::Behaviour>("ABTestManager");
    r.Add<AnalyticsInitializer, eng::Behaviour>("AnalyticsInitializer");
    r.Add<Initializer, eng::Behaviour>("Initializer");
    r.Add<LoadingScreen, eng::Behaviour>("LoadingScreen");
    r.Add<SocialSdkInitializer, eng::Behaviour>("SocialSdkInitializer");
    r.Add<SoundCues, eng::Behaviour>("SoundCues");
    r.Add<PlayerSettingsPanel, eng::Behaviour>("PlayerSettingsPanel");
    r.Add<PlayerPanel, eng::Behaviour>("PlayerPanel");
    r.Add<DevOnly, eng::Behaviour>("DevOnly");
}

}  // namespace game
