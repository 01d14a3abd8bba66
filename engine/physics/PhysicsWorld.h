#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace eng {

class SceneObject;
namespace geom {
struct Aabb;
}

/// The physics step, run by the World once per fixed step after FixedUpdate: moves rigid bodies
/// (gravity, velocity, requested moves) and stops them at solid colliders, then reports trigger enter /
/// exit. Colliders and bodies register themselves when enabled. The app creates one and adds it with
/// `World::AddSystem`; the newest one alive is the current one (`Physics::` forwards to it).
///
/// Contacts: a body is moved in slices no longer than half of its thinnest collider, first along y, then
/// across, and pushed out of the deepest overlap first, keeping a hair of clearance; a surface facing up
/// (normal within 45° of up) stops only the fall, so bodies run across tile seams at full speed.
class PhysicsWorld final : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The current physics world, or nullptr.
    static PhysicsWorld* Current();
    /// The current physics world; throws std::logic_error when none exists.
    static PhysicsWorld& Get();

    void FixedStep(float dt) override;
    /// Runs one physics step of dt seconds now (tests, tools).
    void Step(float dt) { FixedStep(dt); }

    Vector3 gravity() const { return gravity_; }
    void gravity(Vector3 g) { gravity_ = g; }
    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool LayersCollide(int a, int b) const;

    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                 QueryTriggers triggers);

    // For engine systems (particles): candidates near a region, then ray tests against them only.
    /// Appends the enabled solid colliders on layerMask whose bounds overlap box (current shapes).
    void QuerySolids(const geom::Aabb& box, int layerMask, std::vector<Collider*>& out);
    /// The nearest hit of a segment among candidates; false when none.
    bool RaycastAmong(const std::vector<Collider*>& candidates, Vector3 from, Vector3 to,
                      RaycastHit& hit) const;
    /// Sends the particle-hit notice: the hit object's behaviours are told the emitter's object, the
    /// emitter's behaviours are told the hit object.
    static void SendParticleCollision(SceneObject& emitter, Collider& hit);

    /// Number of registered colliders and bodies (diagnostics).
    size_t colliderCount() const { return liveProxies_; }
    size_t bodyCount() const { return bodies_.size(); }

    // Registration, called by Collider and Rigidbody.
    void Add(Collider& c);
    void Remove(Collider& c, bool notify);
    /// Re-reads a collider's shape at once (its size, radius or trigger flag changed).
    void Refresh(Collider& c);
    void Add(Rigidbody& b);
    void Remove(Rigidbody& b);

private:
    struct Proxy;      // a collider's placed shape and bounds (PhysicsWorld.cpp)
    struct Placement;  // what a proxy's shape was read from (PhysicsWorld.cpp)
    struct Pair {
        uint64_t key;
        Collider* a;
        Collider* b;
        bool operator<(const Pair& o) const { return key < o.key; }
    };
    struct PairEvent {
        Ref<Collider> a, b;
        bool enter;
    };
    struct Body {
        Rigidbody* rb;
        std::vector<uint32_t> proxies;  // slots of its enabled colliders
    };

    bool RefreshProxy(Proxy& p, bool force);
    void NoteKeyChanged(uint32_t slot);
    void RebuildBodyLinks();
    void RebuildBroadphase();
    void SortBroadphase();
    void SortRange(size_t lo, size_t hi);
    void PrepareQueries();
    template <class Fn>
    void Query(const geom::Aabb& box, Fn&& fn) const;
    void Integrate(Body& b, float dt);
    void MoveBody(Body& b, Vector3 delta);
    void ResolveContacts(Body& b, Vector3& offset);
    void TranslateBody(Body& b, Vector3 d, Vector3& offset);
    void FindTriggerPairs();
    void DeliverPairEvents();
    static void NotifyTrigger(Collider& self, Collider& other, bool enter);

    static constexpr float kLargeExtent = 48;  // colliders longer than this skip the sorted axis

    Vector3 gravity_{0, -9.81f, 0};
    uint32_t layerMasks_[32];
    std::vector<Proxy> proxies_;
    std::vector<Placement> placed_;  // per slot, beside proxies_
    std::vector<uint32_t> freeSlots_;
    size_t liveProxies_ = 0;
    std::vector<uint32_t> order_;  // sorted-axis broad phase: slots sorted by box.min[axis_]
    // Slots in order_ whose box moved since order_ was last sorted: only they and their neighbours are
    // sorted again, the rest of the order is kept from step to step.
    std::vector<uint32_t> keyChanged_;
    std::vector<std::pair<size_t, size_t>> sortRanges_;
    std::vector<uint32_t> large_;
    int axis_ = 2;
    size_t axisChosenAt_ = 0;
    float maxExtent_ = 0;
    bool structureDirty_ = true;
    bool sortDirty_ = false;    // a shape changed between steps: re-sort before the next query
    bool linksDirty_ = true;    // body collider lists need rebuilding
    bool bodySetDirty_ = true;  // a body came or went: every collider's body needs finding again
    std::vector<Body> bodies_;
    std::vector<Pair> pairs_, newPairs_;
    std::vector<PairEvent> events_;
    std::vector<uint32_t> candidates_;
    PhysicsWorld* previous_ = nullptr;
};

}  // namespace eng
