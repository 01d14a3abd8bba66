/*
 * Forwards a behaviour's sequences, delayed calls and enabling to the World, passing itself as the
 * owner, so the schedules live there and not in the behaviour.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/World.h"

namespace eng {

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool on) {
    // Without a World only the flag changes and no callback is sent.
    if (World::Exists())
        World::Get().SetBehaviourEnabled(*this, on);
    else
        enabled_ = on;
}

bool Behaviour::isActiveAndEnabled() const {
    // Reads the owner when enabled, so the behaviour must be attached by then.
    return enabled_ && gameObject().activeInHierarchy();
}

SequenceId Behaviour::StartSequence(Sequence seq) {
    return World::Get().StartSequence(*this, std::move(seq));
}
void Behaviour::StopSequence(SequenceId id) {
    World::Get().StopSequence(*this, id);
}
void Behaviour::StopAllSequences() {
    World::Get().StopSequences(*this);
}

void Behaviour::Invoke(std::string_view name, float delay) {
    World::Get().Invoke(*this, name, delay);
}
void Behaviour::CancelInvoke() {
    // nullopt stands for every name.
    World::Get().CancelInvoke(*this, std::nullopt);
}
void Behaviour::CancelInvoke(std::string_view name) {
    World::Get().CancelInvoke(*this, name);
}
bool Behaviour::IsInvoking() const {
    return World::Get().IsInvoking(*this, std::nullopt);
}
bool Behaviour::IsInvoking(std::string_view name) const {
    return World::Get().IsInvoking(*this, name);
}

}  // namespace eng
