#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/main/MB.h"

namespace game {

/// Keeps its object at another object's position every frame (the rotation is its own).
class Follow : public MB {
public:
    eng::Ref<eng::Transform> followTf;

    void Update() override;

    static void Bind(eng::TypeBuilder<Follow>& t);
};

}  // namespace game
