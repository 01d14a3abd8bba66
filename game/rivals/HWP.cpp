/*
 * Ties a scene object to the waypoint HUD: it fills in the entry's target, hands the entry to the
 * manager, and later asks that manager to show or hide it.
 */
#include "game/rivals/HWP.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "game/rivals/HWPManager.h"

namespace game {

HWP::HWP(const HWP& o)
    : MB(o), info(o.info ? std::make_shared<HWPInfo>(*o.info) : std::make_shared<HWPInfo>()) {
    // The copy points at its own object unless the entry named another target.
    if (info->m_Target.get() == &o.transform()) info->m_Target = nullptr;
}

void HWP::Start() {
    HWPManager* manager = HWPManager::instance();
    if (!manager) {
        eng::Log::Error("Need have a Hud Manager in scene");
        return;
    }
    if (!info->m_Target) info->m_Target = &tf();
    // Set before registration so that a dynamic entry stays undrawn until Show clears the flag;
    // HWPRayHelper calls Show while its ray hits this object.
    if (info->ShowDynamically) info->Hide = true;
    manager->CreateHud(info);
}

void HWP::Show() {
    if (HWPManager* manager = HWPManager::instance())
        manager->HideStateHud(info, false);
    else
        eng::Log::Warning("the instance of Marqueline in scene wasn't found.");
}

void HWP::Hide() {
    if (HWPManager* manager = HWPManager::instance())
        manager->HideStateHud(info, true);
    else
        eng::Log::Warning("the instance of Marqueline in scene wasn't found.");
}

void HWP::Bind(eng::TypeBuilder<HWP>& t) {
    t.field("info", &HWP::info).method("Show", &HWP::Show).method("Hide", &HWP::Hide);
}

}  // namespace game
