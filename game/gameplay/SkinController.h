#pragma once
#include "game/main/MB.h"

namespace game {

/// A placeholder behaviour for outfit choosers: it does nothing yet.
class SkinController : public MB {
public:
    static void Bind(eng::TypeBuilder<SkinController>& t);
};

}  // namespace game
