#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

namespace eng {

class Collider;

/// A component with an enabled flag and the engine's callbacks. Subclasses override only what they
/// need: the engine ticks a behaviour only with the per-frame callbacks its type overrides.
class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& o) : Component(o), enabled_(o.enabled_) {}
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    /// Enabling or disabling an awake behaviour on an active object sends OnEnable / OnDisable.
    void SetEnabled(bool on);
    /// Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // The engine's callbacks (see docs/architecture.md for their order).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    /// A particle of another object's system hit this object, or a particle of ours hit `other`.
    virtual void OnParticleCollision(SceneObject& /*other*/) {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    /// The app went to the background (paused = true: page hidden, window minimised) or came back.
    virtual void OnApplicationPause(bool /*paused*/) {}

    /// Runs seq now until its first wait; it then advances once per frame or after its waits, and stops
    /// when this object is destroyed or deactivated.
    SequenceId StartSequence(Sequence seq);
    void StopSequence(SequenceId id);
    void StopAllSequences();

    /// Calls the registered method `name` after `delay` seconds of game time; an unknown name does nothing
    /// but log a warning (once per type and name).
    void Invoke(std::string_view name, float delay);
    /// Cancels every pending delayed call of this behaviour.
    void CancelInvoke();
    /// Cancels the pending delayed calls of `name`.
    void CancelInvoke(std::string_view name);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view name) const;

private:
    friend class World;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableSent_ = false;  // OnEnable delivered without a matching OnDisable yet
};

}  // namespace eng
