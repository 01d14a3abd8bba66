/*
 * Keeps the enabled animators and particle systems in two lists and advances them once per frame.
 * Membership is held both in a list and in the component's system_ pointer, and adding, removing
 * and destruction update the two together.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/World.h"

namespace eng {

namespace {
AnimationSystem* g_current = nullptr;
}

AnimationSystem::AnimationSystem() : previous_(g_current) {
    g_current = this;
    animators_.reserve(256);
    particles_.reserve(256);
    particleSnapshot_.reserve(256);
    // Components enabled before this system existed may have had none to join, so they are
    // collected here; Add skips those that already belong to one.
    if (World::Exists()) {
        for (Animator* a : World::Get().FindObjectsOfType<Animator>())
            if (a->isActiveAndEnabled()) Add(*a);
        for (ParticleSystem* p : World::Get().FindObjectsOfType<ParticleSystem>())
            if (p->isActiveAndEnabled()) Add(*p);
    }
}

AnimationSystem::~AnimationSystem() {
    // Components can outlive the system, and clearing the pointer stops their own cleanup from
    // calling into it.
    for (Animator* a : animators_) a->system_ = nullptr;
    for (ParticleSystem* p : particles_) p->system_ = nullptr;
    if (g_current == this) g_current = previous_;
}

AnimationSystem* AnimationSystem::Current() {
    return g_current;
}

void AnimationSystem::Add(Animator& a) {
    if (a.system_) return;
    a.system_ = this;
    animators_.push_back(&a);
}

void AnimationSystem::Remove(Animator& a) {
    if (a.system_ != this) return;
    a.system_ = nullptr;
    std::erase(animators_, &a);
}

void AnimationSystem::Add(ParticleSystem& p) {
    if (p.system_) return;
    p.system_ = this;
    particles_.push_back(&p);
}

void AnimationSystem::Remove(ParticleSystem& p) {
    if (p.system_ != this) return;
    p.system_ = nullptr;
    std::erase(particles_, &p);
}

void AnimationSystem::LateFrame(float dt) {
    // Callbacks (state behaviours, particle hits) may enable or disable others: index loops, and the
    // particle list is copied; disabled ones are skipped (nothing is freed before the end of the frame).
    for (size_t i = 0; i < animators_.size(); ++i) animators_[i]->Tick(dt);
    // Copied after the animators have run, so a particle system enabled by a state behaviour is
    // simulated in this same frame.
    particleSnapshot_.assign(particles_.begin(), particles_.end());
    for (ParticleSystem* p : particleSnapshot_)
        if (p->system_ == this) p->Simulate(dt);
}

}  // namespace eng
