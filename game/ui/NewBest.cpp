/*
 * Passes the score to its text widget and does nothing without one.
 */
#include "game/ui/NewBest.h"

#include "engine/core/Registry.h"

namespace game {

void NewBest::Data(float scoreValue, int /*level*/) {
    if (score) score->Data(scoreValue);
}

void NewBest::Bind(eng::TypeBuilder<NewBest>& t) {
    t.field("score", &NewBest::score);
}

}  // namespace game
