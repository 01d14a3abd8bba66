#pragma once

namespace eng {

/// A part of the engine that the frame drives at fixed points (physics, animation, the UI). The
/// core knows nothing of what a system does; systems register with the World.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    /// After every behaviour's FixedUpdate, once per fixed step.
    virtual void FixedStep(float /*fixedDelta*/) {}
    /// After LateUpdate, once per frame (animators, particles).
    virtual void LateFrame(float /*deltaTime*/) {}
    /// Once per frame after end-of-frame destruction, scene loads and the store's flush: builds what
    /// the frame shows from the live objects (the UI lays out, runs OnGUI and fills its draw lists).
    /// Nothing is drawn here; the backend hands the result to its renderer after World::Frame.
    virtual void BuildDrawData() {}
    /// Just before the active scene's objects are torn down by a scene load.
    virtual void BeforeSceneUnload() {}
};

}  // namespace eng
