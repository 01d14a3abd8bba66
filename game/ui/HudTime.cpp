/*
 * Formats seconds through A::TimeStr into the linked text, or does nothing without one.
 */
#include "game/ui/HudTime.h"

#include "engine/core/Registry.h"
#include "game/main/A.h"

namespace game {

void HudTime::Data(float data) {
    if (txt) txt->text = A::TimeStr(data);
}

void HudTime::Bind(eng::TypeBuilder<HudTime>& t) {
    t.field("txt", &HudTime::txt);
}

}  // namespace game
