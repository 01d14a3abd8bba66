#include "game/platform/DevOnly.h"

#include "engine/core/SceneObject.h"
#include "game/main/RunOptions.h"

namespace game {

void DevOnly::Awake() {
    if (!RunOptions::dev) gameObject().SetActive(false);
}

}  // namespace game
