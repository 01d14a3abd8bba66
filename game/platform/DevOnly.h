#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Keeps its object only in developer runs (`--dev` on the command line, `?dev=1` on the page): in a
/// player's run the object is deactivated when it wakes, so nothing under it is seen or tapped.
class DevOnly : public eng::Behaviour {
public:
    void Awake() override;
    static void Bind(eng::TypeBuilder<DevOnly>&) {}
};

}  // namespace game
