#include "game/ui/LevelCompleted.h"

#include "engine/core/Registry.h"
#include "game/main/A.h"

namespace game {

void LevelCompleted::Data(int levelValue) {
    if (level) level->Data(float(levelValue));
    if (time > 0) A::Replay(time);
}

void LevelCompleted::Bind(eng::TypeBuilder<LevelCompleted>& t) {
    t.field("level", &LevelCompleted::level).field("time", &LevelCompleted::time);
}

}  // namespace game
