/*
 * Connects the animation layer to the type registry, entering its two component types as kinds of
 * Behaviour.
 */
#include "engine/anim/Anim.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Registry.h"

namespace eng {

void RegisterAnimTypes() {
    Registry& r = Registry::Get();
    r.Add<Animator, Behaviour>("Animator");
    r.Add<ParticleSystem, Behaviour>("ParticleSystem");
}

}  // namespace eng
