#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace demo {

/// Drops a copy of a template every `interval` seconds in a row ahead of itself, removes each copy
/// `lifetime` seconds later, and counts presses of the pointer. Shows templates, delayed calls,
/// timed sequences, delayed destruction, input and the preference store working together.
class DemoSpawner : public eng::Behaviour {
public:
    eng::Ref<eng::SceneObject> pickup;  // template to copy
    float interval = 0.5f;
    float lifetime = 1.2f;
    int spawned = 0;
    int presses = 0;

    void Start() override;
    void Update() override;
    void Spawn();
    static void Bind(eng::TypeBuilder<DemoSpawner>& t);

private:
    eng::Sequence Announce();
};

}  // namespace demo
