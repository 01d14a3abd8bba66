#include "game/rivals/ContestantScore.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "game/rivals/Character.h"

namespace game {

void ContestantScore::Update() {
    Character* c = go().GetComponent<Character>();
    if (!c || !c->data || unit <= 0) return;
    if (const int* count = c->LiveCount()) {
        c->data->score = std::trunc(float(*count) / unit);
        return;
    }
    // A new record (the level build deals one) starts a new race.
    if (dealt_.lock() != c->data) {
        dealt_ = c->data;
        rate = eng::Random::Range(minRate, maxRate);
        gained = 0;
    }
    if (!IsPlaying()) return;
    gained += rate * DT();
    c->data->score = std::floor(gained / unit);
}

void ContestantScore::Bind(eng::TypeBuilder<ContestantScore>& t) {
    t.field("minRate", &ContestantScore::minRate)
        .field("maxRate", &ContestantScore::maxRate)
        .field("unit", &ContestantScore::unit);
}

}  // namespace game
