#pragma once
#include "game/main/MB.h"

namespace game {

/// A placeholder behaviour for trying things out in a scene: its first frame and Button() do nothing.
class Test : public MB {
public:
    void Start() override {}
    /// Bound for scene buttons; does nothing.
    void Button() {}

    static void Bind(eng::TypeBuilder<Test>& t);
};

}  // namespace game
