#pragma once
#include "engine/core/Ref.h"
#include "game/main/MB.h"

namespace eng {
class Text;
}

namespace game {

/// The menu's level strip: the level about to be played (number and name), what it brings and the few
/// levels after it (a new hazard, a new look, a boss), from the level plan once the level is built.
class LevelStrip : public MB {
public:
    /// The text that shows the lines; this object's own when unset.
    eng::Ref<eng::Text> text;
    /// How many levels after this one the strip names.
    int ahead = 3;

    void Update() override;

    static void Bind(eng::TypeBuilder<LevelStrip>& t);

private:
    bool filled_ = false;
};

}  // namespace game
