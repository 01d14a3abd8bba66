#pragma once
// The animation layer's entry point.

namespace eng {

/// Registers Animator and ParticleSystem (after the core types).
void RegisterAnimTypes();

}  // namespace eng
