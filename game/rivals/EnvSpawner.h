#pragma once
#include "game/main/Singleton.h"

namespace game {

/// The scene service reserved for spawning the environment (A::ES); it has no behaviour of its own yet.
class EnvSpawner : public Singleton<EnvSpawner> {
public:
    static void Bind(eng::TypeBuilder<EnvSpawner>& t);
};

}  // namespace game
