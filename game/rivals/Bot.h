#pragma once
#include "game/rivals/Character.h"

namespace game {

/// A rival contestant: joins the bot spawner's object when it first runs.
class Bot : public Character {
public:
    void Start() override;

    static void Bind(eng::TypeBuilder<Bot>& t);
};

}  // namespace game
