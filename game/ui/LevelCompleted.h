#pragma once
#include "engine/core/Ref.h"
#include "game/main/MB.h"
#include "game/ui/FormatTxt.h"

namespace game {

/// The level-completed panel: the completed level's number; it starts the next level by itself
/// `time` seconds after it is filled (0 or less: only a button does).
class LevelCompleted : public MB {
public:
    eng::Ref<FormatTxt> level;
    float time = 1;

    /// Shows the level and, when time > 0, schedules the replay (which loads the next level).
    void Data(int level);

    static void Bind(eng::TypeBuilder<LevelCompleted>& t);
};

}  // namespace game
