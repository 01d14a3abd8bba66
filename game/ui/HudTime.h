#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/main/MB.h"

namespace game {

/// The remaining play time as "mm:ss".
class HudTime : public MB {
public:
    eng::Ref<eng::Text> txt;

    /// Shows data seconds (fraction dropped) as "mm:ss".
    void Data(float data);

    static void Bind(eng::TypeBuilder<HudTime>& t);
};

}  // namespace game
