#pragma once

namespace eng {

/// A part of the engine that the frame drives at fixed points (physics, animation, rendering). The
/// core knows nothing of what a system does; systems register with the World.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    /// After every behaviour's FixedUpdate, once per fixed step.
    virtual void FixedStep(float /*fixedDelta*/) {}
    /// After LateUpdate, once per frame (animators, particles).
    virtual void LateFrame(float /*deltaTime*/) {}
    /// Drawing, once per frame after the simulation.
    virtual void Render() {}
    /// Just before the active scene's objects are torn down by a scene load.
    virtual void BeforeSceneUnload() {}
};

}  // namespace eng
