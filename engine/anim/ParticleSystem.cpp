#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Geometry_internal.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

// Copies settings only. Live particles, playback state, the random stream and the registration in
// system_ are left out, so the copy has to go through Awake and OnEnable itself.
ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : Behaviour(o),
      duration(o.duration),
      looping(o.looping),
      playOnAwake(o.playOnAwake),
      startLifetime(o.startLifetime),
      startSpeed(o.startSpeed),
      startSize(o.startSize),
      startColor(o.startColor),
      gravityModifier(o.gravityModifier),
      maxParticles(o.maxParticles),
      rateOverTime(o.rateOverTime),
      bursts(o.bursts),
      coneAngle(o.coneAngle),
      sizeOverLifetime(o.sizeOverLifetime),
      colorOverLifetime(o.colorOverLifetime),
      collision(o.collision),
      collisionMask(o.collisionMask),
      sendCollisionMessages(o.sendCollisionMessages),
      randomSeed(o.randomSeed),
      additive(o.additive) {}

ParticleSystem::~ParticleSystem() {
    if (system_) system_->Remove(*this);
}

void ParticleSystem::Bind(TypeBuilder<ParticleSystem>& t) {
    using P = ParticleSystem;
    t.field("duration", &P::duration)
        .field("looping", &P::looping)
        .field("playOnAwake", &P::playOnAwake)
        .field("startLifetime", &P::startLifetime)
        .field("startSpeed", &P::startSpeed)
        .field("startSize", &P::startSize)
        .field("startColor", &P::startColor)
        .field("gravityModifier", &P::gravityModifier)
        .field("maxParticles", &P::maxParticles)
        .range(0, kMaxParticlesLimit)
        .field("rateOverTime", &P::rateOverTime)
        .field("bursts", &P::bursts)
        .field("coneAngle", &P::coneAngle)
        .field("sizeOverLifetime", &P::sizeOverLifetime)
        .field("colorOverLifetime", &P::colorOverLifetime)
        .field("collision", &P::collision)
        .field("collisionMask", &P::collisionMask)
        .field("sendCollisionMessages", &P::sendCollisionMessages)
        .field("randomSeed", &P::randomSeed)
        .field("additive", &P::additive)
        .method("Play", &P::Play)
        .method("Clear", &P::Clear);
}

void ParticleSystem::Awake() {
    // A nonzero randomSeed makes the effect repeatable; otherwise the seed comes from the object's
    // id.
    rng_ = randomSeed != 0 ? uint32_t(randomSeed) : 0x9E3779B9u ^ (id().index * 2654435761u);
    // Zero must be avoided: xorshift would then return zero forever.
    if (rng_ == 0) rng_ = 1;
}

void ParticleSystem::OnEnable() {
    if (AnimationSystem* s = AnimationSystem::Current()) s->Add(*this);
    // Played on the first simulated frame, so fields set right after creation (playOnAwake, bursts) count.
    autoPlayPending_ = true;
}

void ParticleSystem::OnDisable() {
    if (system_) system_->Remove(*this);
}

float ParticleSystem::NextUnit() {
    // xorshift32: each emitter has its own stream, so effects never shift the game's random sequence.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // Keeps the top 24 bits, which a float holds exactly, and scales them to 0 up to but not
    // including 1.
    return float(rng_ >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::Play() {
    autoPlayPending_ = false;
    // Playing again during an effect changes nothing; call Stop first to restart it.
    if (playing_) return;
    if (particles_.capacity() < size_t(std::max(maxParticles, 0)))
        particles_.reserve(size_t(std::max(maxParticles, 0)));
    playing_ = emitting_ = true;
    cycleTime_ = 0;
    rateCarry_ = 0;
    // Bursts at time 0 go out at once, so a burst is visible in the frame Play is called.
    for (const Vector2& b : bursts)
        if (b.x <= 0) Emit(int(b.y));
}

// Without clear, particles already in the air live out their time, as Simulate goes on moving
// them.
void ParticleSystem::Stop(bool clear) {
    playing_ = emitting_ = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() {
    particles_.clear();
}

Vector3 ParticleSystem::EmitDirection() {
    Vector3 forward = transform().forward();
    if (coneAngle <= 0) return forward;
    // A direction inside the cone, spread evenly over its cap.
    float cosMax = std::cos(std::min(coneAngle, 180.0f) * math::kDeg2Rad);
    // Equal steps in z cover equal areas of a sphere, so a uniform z gives an even spread.
    // coneAngle is measured from the axis to the edge: 90 gives a half sphere and 180 a full one.
    float z = 1 - NextUnit() * (1 - cosMax);
    float phi = NextUnit() * 2 * math::kPi;
    float r = std::sqrt(std::max(0.0f, 1 - z * z));
    Vector3 local{r * std::cos(phi), r * std::sin(phi), z};
    return Quaternion::LookRotation(forward) * local;
}

// Stops quietly at maxParticles, and a count of zero or less emits nothing. Start values are
// copied into the particle, so later changes to the settings affect only new ones.
void ParticleSystem::Emit(int count) {
    Vector3 origin = transform().position();
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) {
        Particle p;
        p.position = origin;
        p.velocity = EmitDirection() * startSpeed;
        // The floor keeps age / lifetime from dividing by zero.
        p.lifetime = std::max(startLifetime, 1e-4f);
        p.startSize = startSize;
        p.startColor = startColor;
        particles_.push_back(p);
    }
}

float ParticleSystem::SizeOf(const Particle& p) const {
    // A curve without length leaves the size unchanged.
    float k = sizeOverLifetime.length() ? sizeOverLifetime.Evaluate(p.age / p.lifetime) : 1;
    return p.startSize * k;
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    return p.startColor * colorOverLifetime.Evaluate(p.age / p.lifetime);
}

void ParticleSystem::Simulate(float dt) {
    if (autoPlayPending_) {
        autoPlayPending_ = false;
        if (playOnAwake) Play();
    }
    // Comes after the pending start, so even a step of zero length can begin the effect.
    if (dt <= 0) return;
    // Age and retire first, so a particle lives exactly its lifetime.
    std::erase_if(particles_, [&](Particle& p) {
        p.age += dt;
        return p.age >= p.lifetime;
    });
    PhysicsWorld* physics = PhysicsWorld::Current();
    Vector3 g = physics ? physics->gravity() : Vector3{0, -9.81f, 0};
    for (Particle& p : particles_) p.velocity += g * (gravityModifier * dt);
    // Must sit between the velocity update and the move, because it tests the very path the next
    // line will travel.
    if (collision) Collide(dt);
    for (Particle& p : particles_) p.position += p.velocity * dt;

    if (playing_ && emitting_) {
        // A burst counts if it lies after the old time and up to the new one, so one falling
        // exactly on a step boundary is not emitted twice.
        float before = cycleTime_;
        cycleTime_ += dt;
        for (const Vector2& b : bursts)
            if (b.x > before && b.x <= cycleTime_ && b.x <= duration) Emit(int(b.y));
        // Carries the fraction over: at 10 per second and steps of 0.25 s, the first step makes
        // 2.5, emits 2 and keeps 0.5, and the next emits 3.
        rateCarry_ += rateOverTime * dt;
        int n = int(rateCarry_);
        rateCarry_ -= float(n);
        Emit(n);
        if (cycleTime_ >= duration) {
            if (looping) {
                cycleTime_ -= duration;
                for (const Vector2& b : bursts)
                    if (b.x <= 0) Emit(int(b.y));
            } else {
                emitting_ = false;
            }
        }
    }
    // A finished emitter still counts as playing until its last particle is gone.
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Collide(float dt) {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world || particles_.empty()) return;
    // One broad-phase query for the whole cloud, then each particle's path against those few colliders.
    geom::Aabb box{particles_[0].position, particles_[0].position};
    // The box takes in both ends of every path, so fast particles cannot leave it within the step.
    for (const Particle& p : particles_) {
        Vector3 to = p.position + p.velocity * dt;
        box.min = Vector3::Min(box.min, Vector3::Min(p.position, to));
        box.max = Vector3::Max(box.max, Vector3::Max(p.position, to));
    }
    candidates_.clear();
    world->QuerySolids(box, collisionMask, candidates_);
    if (candidates_.empty()) return;
    hits_.clear();
    RaycastHit hit;
    // A particle is removed at its first hit, while hits_ lists each collider once however many
    // particles struck it.
    std::erase_if(particles_, [&](const Particle& p) {
        if (!world->RaycastAmong(candidates_, p.position, p.position + p.velocity * dt, hit)) return false;
        if (std::find(hits_.begin(), hits_.end(), hit.collider) == hits_.end()) hits_.push_back(hit.collider);
        return true;
    });
    // Turning messages off silences only the notices; the particles that hit are already gone.
    if (!sendCollisionMessages) return;
    // Notices last: a receiver may disable colliders or this emitter.
    Ref<ParticleSystem> self(this);
    for (Collider* c : hits_) {
        if (!self) return;
        Ref<Collider> target(c);
        if (target) PhysicsWorld::SendParticleCollision(gameObject(), *c);
    }
}

}  // namespace eng
