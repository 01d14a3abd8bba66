#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Geometry_internal.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

namespace {

PhysicsWorld* g_current = nullptr;

constexpr float kSkin = 0.001f;         // clearance left after a push-out, so resting bodies glide over seams
constexpr float kGroundNormalY = 0.7f;  // surfaces facing up within ~45° count as ground
constexpr int kMaxSlices = 64;
constexpr int kResolveIterations = 6;
constexpr float kMaxRayLength = 1e5f;

uint64_t Mix(uint64_t h, const void* data, size_t bytes) {
    const unsigned char* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < bytes; i += 4) {
        uint32_t w;
        std::memcpy(&w, p + i, 4);
        h = (h ^ w) * 0x100000001b3ull;
    }
    return h;
}

Vector3 MaskFrozen(Vector3 v, int constraints) {
    if (constraints & kFreezePositionX) v.x = 0;
    if (constraints & kFreezePositionY) v.y = 0;
    if (constraints & kFreezePositionZ) v.z = 0;
    return v;
}

void CallSafely(Behaviour& b, const char* what, auto&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Exception(std::string(b.typeInfo() ? b.typeInfo()->name : "Behaviour") + "." + what + " on \"" +
                       b.name() + "\": " + e.what());
    }
}

// Calls fn on every live, enabled behaviour of o, from the object's list of behaviours. The list is
// asked for again at each step: a callback may attach a behaviour, which then hears this notice too.
template <class Fn>
void ForEachListener(SceneObject& o, Fn&& fn) {
    for (size_t i = 0; i < o.behaviours().size(); ++i)
        if (Behaviour* b = o.behaviours()[i]; b->isActiveAndEnabled() && !b->destroyPending()) fn(*b);
}

// The objects told about a contact of collider c: its own object, and its body's object when elsewhere.
template <class Fn>
void ForEachNotifiedObject(Collider& c, Fn&& fn) {
    SceneObject& own = c.gameObject();
    fn(own);
    if (Rigidbody* rb = c.attachedRigidbody(); rb && &rb->gameObject() != &own) fn(rb->gameObject());
}

uint64_t HashLinks(const Transform* t) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (; t; t = t->parent()) {
        uint64_t link[2] = {uint64_t(reinterpret_cast<uintptr_t>(t)), t->version()};
        h = Mix(h, link, sizeof link);
    }
    return h;
}

}  // namespace

// What a collider's shape was last read from: the placement versions up the transform chain, starting
// at its own transform (none: a free slot). Its own shape setters re-read it at once (Collider::Touch),
// and its layer, which the shape does not depend on, is read where contacts are sought; so only the
// transforms are checked at each step. Comparing these is cheaper than reading the shape again, and
// exact. They are kept apart from the shapes, so a step that finds nothing moved reads little.
struct PhysicsWorld::Placement {
    static constexpr int kLinks = 4;  // deeper chains keep a hash of the links past these
    const Transform* link[kLinks] = {};
    uint32_t version[kLinks] = {};
    uint64_t deeper = 0;

    void Read(const Transform& own) {
        const Transform* t = &own;
        for (int i = 0; i < kLinks; ++i) {
            link[i] = t;
            version[i] = t ? t->version() : 0;
            if (t) t = t->parent();
        }
        deeper = t ? HashLinks(t) : 0;
    }

    bool Same() const {
        const Transform* t = link[0];
        for (int i = 0; i < kLinks; ++i) {
            if (t != link[i]) return false;
            if (!t) return true;
            if (t->version() != version[i]) return false;
            t = t->parent();
        }
        return (t ? HashLinks(t) : 0) == deeper;
    }
};

struct PhysicsWorld::Proxy {
    Collider* collider = nullptr;
    SceneObject* object = nullptr;  // the collider's object (fixed for its life)
    Rigidbody* body = nullptr;
    geom::Shape shape;
    geom::Aabb box;
    uint32_t pos = 0;  // index in order_ while the order is current
    int layer = 0;     // read where it is used: game code may change it between steps
    bool trigger = false;
    bool live = false;
    bool large = false;
    bool keyChanged = false;  // listed in keyChanged_
};

Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}
Transform* RaycastHit::transform() const {
    return collider ? &collider->transform() : nullptr;
}

// ------------------------------------------------------------------------------------------ lifetime

PhysicsWorld::PhysicsWorld() : previous_(g_current) {
    g_current = this;
    for (uint32_t& m : layerMasks_) m = ~0u;
    proxies_.reserve(1024);
    placed_.reserve(1024);
    order_.reserve(1024);
    pairs_.reserve(64);
    newPairs_.reserve(64);
    events_.reserve(64);
    candidates_.reserve(64);
    // Colliders and bodies enabled before this world existed join now.
    if (World::Exists()) {
        for (Rigidbody* rb : World::Get().FindObjectsOfType<Rigidbody>())
            if (rb->isActiveAndEnabled()) Add(*rb);
        for (Collider* c : World::Get().FindObjectsOfType<Collider>())
            if (c->isActiveAndEnabled()) Add(*c);
    }
}

PhysicsWorld::~PhysicsWorld() {
    for (Proxy& p : proxies_)
        if (p.live) p.collider->world_ = nullptr;
    for (Body& b : bodies_) b.rb->world_ = nullptr;
    if (g_current == this) g_current = previous_;
}

PhysicsWorld* PhysicsWorld::Current() {
    return g_current;
}

PhysicsWorld& PhysicsWorld::Get() {
    if (!g_current) throw std::logic_error("no eng::PhysicsWorld exists");
    return *g_current;
}

// -------------------------------------------------------------------------------------- registration

void PhysicsWorld::Add(Collider& c) {
    if (c.world_) return;
    uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = uint32_t(proxies_.size());
        proxies_.emplace_back();
        placed_.emplace_back();
    }
    Proxy& p = proxies_[slot];
    p = Proxy{};
    p.collider = &c;
    p.object = &c.gameObject();
    p.live = true;
    c.world_ = this;
    c.slot_ = slot;
    ++liveProxies_;
    RefreshProxy(p, true);
    p.body = c.attachedRigidbody();
    structureDirty_ = linksDirty_ = true;
    c.gameObject().behaviours();  // the receivers of its contacts are found now, not during a step
}

void PhysicsWorld::Remove(Collider& c, bool notify) {
    if (c.world_ != this) return;
    uint32_t slot = c.slot_;
    Proxy& p = proxies_[slot];
    p.live = false;
    placed_[slot] = Placement{};
    p.collider = nullptr;
    p.body = nullptr;
    c.world_ = nullptr;
    --liveProxies_;
    freeSlots_.push_back(slot);
    structureDirty_ = linksDirty_ = true;
    // Contacts of a collider that goes away end now; both sides hear of it.
    std::vector<Pair> gone;
    std::erase_if(pairs_, [&](const Pair& pr) {
        if (pr.a != &c && pr.b != &c) return false;
        gone.push_back(pr);
        return true;
    });
    if (!notify) return;
    for (const Pair& pr : gone) {
        Collider& other = pr.a == &c ? *pr.b : *pr.a;
        NotifyTrigger(other, c, false);
        NotifyTrigger(c, other, false);
    }
}

void PhysicsWorld::Refresh(Collider& c) {
    if (c.world_ != this) return;
    RefreshProxy(proxies_[c.slot_], true);
    sortDirty_ = true;
}

void PhysicsWorld::Add(Rigidbody& b) {
    if (b.world_) return;
    b.world_ = this;
    b.bodyIndex_ = int(bodies_.size());
    bodies_.push_back({&b, {}});
    bodySetDirty_ = linksDirty_ = true;
    b.gameObject().behaviours();  // as for colliders: told of its colliders' contacts
}

void PhysicsWorld::Remove(Rigidbody& b) {
    if (b.world_ != this) return;
    bodies_.erase(bodies_.begin() + b.bodyIndex_);
    for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i].rb->bodyIndex_ = int(i);
    b.world_ = nullptr;
    b.bodyIndex_ = -1;
    for (Proxy& p : proxies_)
        if (p.body == &b) p.body = nullptr;
    bodySetDirty_ = linksDirty_ = true;
}

// ------------------------------------------------------------------------------------------ settings

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    a &= 31;
    b &= 31;
    if (ignore) {
        layerMasks_[a] &= ~(1u << b);
        layerMasks_[b] &= ~(1u << a);
    } else {
        layerMasks_[a] |= 1u << b;
        layerMasks_[b] |= 1u << a;
    }
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    return (layerMasks_[a & 31] >> (b & 31)) & 1u;
}

// ------------------------------------------------------------------------------------------- proxies

bool PhysicsWorld::RefreshProxy(Proxy& p, bool force) {
    // Unchanged static colliders cost one short walk per step.
    Placement& placed = placed_[size_t(&p - proxies_.data())];
    if (!force && placed.Same()) return false;
    placed.Read(p.object->transform());
    p.collider->WorldShape(p.shape);
    p.box = p.shape.Bounds();
    p.trigger = p.collider->isTrigger();
    NoteKeyChanged(uint32_t(&p - proxies_.data()));
    bool large = p.box.max[axis_] - p.box.min[axis_] > kLargeExtent;
    if (large != p.large) structureDirty_ = true;
    if (!large) maxExtent_ = std::max(maxExtent_, p.box.max[axis_] - p.box.min[axis_]);
    if (!force) {
        // A moved collider may have changed parents, and with them its body.
        Rigidbody* body = p.collider->attachedRigidbody();
        if (body != p.body) {
            p.body = body;
            linksDirty_ = true;
        }
    }
    return true;
}

void PhysicsWorld::NoteKeyChanged(uint32_t slot) {
    // Large colliders are not in the sorted order; a collider that becomes large or small, or one not yet
    // in the order, rebuilds it anyway (structureDirty_).
    Proxy& p = proxies_[slot];
    if (p.keyChanged || p.large) return;
    p.keyChanged = true;
    keyChanged_.push_back(slot);
}

void PhysicsWorld::RebuildBodyLinks() {
    if (bodySetDirty_)
        for (Proxy& p : proxies_)
            if (p.live) p.body = p.collider->attachedRigidbody();
    for (Body& b : bodies_) b.proxies.clear();
    for (uint32_t i = 0; i < proxies_.size(); ++i) {
        Proxy& p = proxies_[i];
        if (p.live && p.body && p.body->bodyIndex_ >= 0)
            bodies_[size_t(p.body->bodyIndex_)].proxies.push_back(i);
    }
    bodySetDirty_ = linksDirty_ = false;
}

void PhysicsWorld::RebuildBroadphase() {
    // Sort along the axis where the colliders spread the most (a level runs along z).
    if (liveProxies_ > 2 * axisChosenAt_ || liveProxies_ * 2 < axisChosenAt_) {
        Vector3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
        for (const Proxy& p : proxies_)
            if (p.live) {
                Vector3 c = (p.box.min + p.box.max) * 0.5f;
                lo = Vector3::Min(lo, c);
                hi = Vector3::Max(hi, c);
            }
        Vector3 spread = hi - lo;
        axis_ = spread.x > spread.y && spread.x > spread.z ? 0 : (spread.y > spread.z ? 1 : 2);
        axisChosenAt_ = std::max<size_t>(liveProxies_, 1);
    }
    order_.clear();
    large_.clear();
    maxExtent_ = 0;
    for (uint32_t i = 0; i < proxies_.size(); ++i) {
        Proxy& p = proxies_[i];
        if (!p.live) continue;
        float extent = p.box.max[axis_] - p.box.min[axis_];
        p.large = extent > kLargeExtent;
        if (p.large) {
            large_.push_back(i);
        } else {
            order_.push_back(i);
            maxExtent_ = std::max(maxExtent_, extent);
        }
    }
    std::sort(order_.begin(), order_.end(), [&](uint32_t a, uint32_t b) {
        return proxies_[a].box.min[axis_] < proxies_[b].box.min[axis_];
    });
    for (uint32_t i = 0; i < order_.size(); ++i) proxies_[order_[i]].pos = i;
    for (uint32_t s : keyChanged_)
        if (s < proxies_.size()) proxies_[s].keyChanged = false;
    keyChanged_.clear();
    structureDirty_ = false;
}

void PhysicsWorld::SortRange(size_t lo, size_t hi) {
    // Insertion sort of order_[lo..hi]: stable, so colliders with equal keys keep their order (the order
    // candidates, and with them contacts, are found in).
    for (size_t i = lo + 1; i <= hi; ++i) {
        uint32_t v = order_[i];
        float key = proxies_[v].box.min[axis_];
        size_t j = i;
        while (j > lo && proxies_[order_[j - 1]].box.min[axis_] > key) {
            order_[j] = order_[j - 1];
            --j;
        }
        order_[j] = v;
    }
    for (size_t i = lo; i <= hi; ++i) proxies_[order_[i]].pos = uint32_t(i);
}

void PhysicsWorld::SortBroadphase() {
    // The same order as an insertion sort of the whole list, but only the stretches a moved collider
    // has to cross are sorted: the colliders that did not move are still in order among themselves, so
    // a moved one only passes those, next to it, that its new key puts on its other side. Each such
    // stretch is sorted on its own; everything outside them is already where a full sort would leave it.
    if (keyChanged_.empty() || order_.empty()) return;
    sortRanges_.clear();
    bool whole = keyChanged_.size() * 8 > order_.size();
    for (size_t k = 0; k < keyChanged_.size() && !whole; ++k) {
        const Proxy& x = proxies_[keyChanged_[k]];
        if (!x.live || x.large || x.pos >= order_.size() || order_[x.pos] != keyChanged_[k]) {
            whole = true;  // not where the order says: sort it all rather than trust it
            break;
        }
        float key = x.box.min[axis_];
        size_t lo = x.pos, hi = x.pos;
        for (size_t j = x.pos; j > 0; --j) {
            const Proxy& q = proxies_[order_[j - 1]];
            if (q.keyChanged) continue;
            if (q.box.min[axis_] <= key) break;
            lo = j - 1;
        }
        for (size_t j = x.pos + 1; j < order_.size(); ++j) {
            const Proxy& q = proxies_[order_[j]];
            if (q.keyChanged) continue;
            if (q.box.min[axis_] >= key) break;
            hi = j;
        }
        sortRanges_.push_back({lo, hi});
    }
    if (whole) {
        SortRange(0, order_.size() - 1);
    } else {
        std::sort(sortRanges_.begin(), sortRanges_.end());
        size_t lo = sortRanges_[0].first, hi = sortRanges_[0].second;
        for (size_t k = 1; k < sortRanges_.size(); ++k) {
            if (sortRanges_[k].first > hi + 1) {
                SortRange(lo, hi);
                lo = sortRanges_[k].first;
            }
            hi = std::max(hi, sortRanges_[k].second);
        }
        SortRange(lo, hi);
    }
    for (uint32_t s : keyChanged_) proxies_[s].keyChanged = false;
    keyChanged_.clear();
}

void PhysicsWorld::PrepareQueries() {
    if (structureDirty_)
        RebuildBroadphase();
    else if (sortDirty_)
        SortBroadphase();
    sortDirty_ = false;
}

template <class Fn>
void PhysicsWorld::Query(const geom::Aabb& box, Fn&& fn) const {
    float lo = box.min[axis_] - maxExtent_;
    auto it = std::lower_bound(order_.begin(), order_.end(), lo,
                               [&](uint32_t s, float v) { return proxies_[s].box.min[axis_] < v; });
    for (; it != order_.end(); ++it) {
        const Proxy& p = proxies_[*it];
        if (p.box.min[axis_] > box.max[axis_]) break;
        if (p.live && p.box.Overlaps(box)) fn(*it);
    }
    for (uint32_t s : large_)
        if (proxies_[s].live && proxies_[s].box.Overlaps(box)) fn(s);
}

// -------------------------------------------------------------------------------------------- step

void PhysicsWorld::FixedStep(float dt) {
    for (size_t i = 0; i < placed_.size(); ++i)
        if (placed_[i].link[0] && !placed_[i].Same()) RefreshProxy(proxies_[i], false);
    if (linksDirty_ || bodySetDirty_) RebuildBodyLinks();
    if (structureDirty_)
        RebuildBroadphase();
    else
        SortBroadphase();
    sortDirty_ = false;

    for (Body& b : bodies_)
        if (b.rb->isActiveAndEnabled()) Integrate(b, dt);

    bool moved = false;
    for (Body& b : bodies_)
        for (uint32_t s : b.proxies) moved |= RefreshProxy(proxies_[s], false);
    if (structureDirty_)
        RebuildBroadphase();
    else if (moved)
        SortBroadphase();

    FindTriggerPairs();
    DeliverPairEvents();
}

void PhysicsWorld::Integrate(Body& b, float dt) {
    Rigidbody& rb = *b.rb;
    Transform& t = rb.transform();
    rb.grounded_ = false;
    Vector3 accel = rb.pendingAcceleration_;
    rb.pendingAcceleration_ = {};
    if (rb.isKinematic_) {
        if (rb.hasTurn_) t.rotation(rb.turnTarget_);
        if (rb.hasMove_) t.position(rb.moveTarget_);
        rb.hasMove_ = rb.hasTurn_ = false;
        return;
    }
    bool turned = false;
    if (rb.hasTurn_) {
        t.rotation(rb.turnTarget_);
        turned = true;
    } else if (rb.angularVelocity_.sqrMagnitude() > 0) {
        Vector3 w = rb.angularVelocity_;
        if (rb.constraints_ & kFreezeRotationX) w.x = 0;
        if (rb.constraints_ & kFreezeRotationY) w.y = 0;
        if (rb.constraints_ & kFreezeRotationZ) w.z = 0;
        rb.angularVelocity_ = w;
        float rate = w.magnitude();
        if (rate > 1e-9f) {
            t.rotation(Quaternion::AngleAxis(rate * dt * math::kRad2Deg, w / rate) * t.rotation());
            turned = true;
        }
    }
    if (turned)
        for (uint32_t s : b.proxies) RefreshProxy(proxies_[s], true);

    Vector3 v = rb.velocity_ + accel * dt;
    if (rb.useGravity_) v += gravity_ * dt;
    if (rb.drag_ > 0) v *= 1.0f / (1.0f + rb.drag_ * dt);
    v = MaskFrozen(v, rb.constraints_);
    Vector3 delta = v * dt;
    if (rb.hasMove_) delta += rb.moveTarget_ - t.position();
    rb.hasMove_ = rb.hasTurn_ = false;
    rb.velocity_ = v;
    MoveBody(b, MaskFrozen(delta, rb.constraints_));
}

void PhysicsWorld::TranslateBody(Body& b, Vector3 d, Vector3& offset) {
    offset += d;
    for (uint32_t s : b.proxies) {
        Proxy& p = proxies_[s];
        p.shape.Translate(d);
        p.box = p.box.Translated(d);
        NoteKeyChanged(s);
    }
}

void PhysicsWorld::MoveBody(Body& b, Vector3 delta) {
    Transform& t = b.rb->transform();
    float thinnest = 1e30f;
    for (uint32_t s : b.proxies) {
        const Proxy& p = proxies_[s];
        if (p.trigger) continue;
        float r = p.shape.kind == geom::ShapeKind::Box
                      ? std::min({p.shape.half.x, p.shape.half.y, p.shape.half.z})
                      : p.shape.radius;
        thinnest = std::min(thinnest, r);
    }
    if (thinnest == 1e30f) {  // nothing solid to stop it
        t.position(t.position() + delta);
        return;
    }
    // Slices no longer than half the thinnest part: a slice never carries the body's core through a
    // surface, so thin tiles cannot be tunnelled at any speed the slice cap allows.
    float slice = std::max(0.5f * thinnest, 0.005f);
    int n = std::clamp(int(std::ceil(delta.magnitude() / slice)), 1, kMaxSlices);
    Vector3 step = delta / float(n);
    Vector3 offset{};
    for (int i = 0; i < n; ++i) {
        // Vertical first: a body that lands is lifted clear of the ground before it moves across, so the
        // across move meets no seam between level tiles.
        if (step.y != 0) TranslateBody(b, {0, step.y, 0}, offset);
        ResolveContacts(b, offset);
        if (step.x != 0 || step.z != 0) {
            TranslateBody(b, {step.x, 0, step.z}, offset);
            ResolveContacts(b, offset);
        }
    }
    if (offset.sqrMagnitude() > 0) t.position(t.position() + offset);
}

void PhysicsWorld::ResolveContacts(Body& b, Vector3& offset) {
    Rigidbody& rb = *b.rb;
    geom::Aabb reach{};
    bool any = false;
    for (uint32_t s : b.proxies) {
        Proxy& p = proxies_[s];
        if (p.trigger) continue;
        p.layer = p.object->layer() & 31;
        reach = any ? reach.Union(p.box) : p.box;
        any = true;
    }
    if (!any) return;
    reach = reach.Expanded(4 * kSkin);
    candidates_.clear();
    Query(reach, [&](uint32_t s) {
        Proxy& o = proxies_[s];
        if (o.trigger || o.body == &rb) return;
        o.layer = o.object->layer() & 31;
        candidates_.push_back(s);
    });
    if (candidates_.empty()) return;
    for (int iter = 0; iter < kResolveIterations; ++iter) {
        geom::Contact best{}, c;
        best.depth = 0;
        for (uint32_t bs : b.proxies) {
            const Proxy& bp = proxies_[bs];
            if (bp.trigger) continue;
            for (uint32_t os : candidates_) {
                const Proxy& op = proxies_[os];
                if (!LayersCollide(bp.layer, op.layer) || !bp.box.Overlaps(op.box)) continue;
                if (geom::Penetration(bp.shape, op.shape, c) && c.depth > best.depth) best = c;
            }
        }
        if (best.depth <= 0) return;
        Vector3 push = MaskFrozen(best.normal * (best.depth + kSkin), rb.constraints_);
        if (push.sqrMagnitude() < 1e-14f) return;  // the constraints forbid the way out
        TranslateBody(b, push, offset);
        Vector3& v = rb.velocity_;
        if (best.normal.y > kGroundNormalY) {
            // Ground stops the fall only; running speed is kept.
            if (v.y < 0) v.y = 0;
            rb.grounded_ = true;
        } else {
            float vn = Vector3::Dot(v, best.normal);
            if (vn < 0) v -= best.normal * vn;
        }
    }
}

// ------------------------------------------------------------------------------------------ triggers

void PhysicsWorld::FindTriggerPairs() {
    newPairs_.clear();
    geom::Contact c;
    // Only colliders that ride on a body can start a contact: static-static pairs never count.
    for (Body& b : bodies_) {
        if (!b.rb->isActiveAndEnabled()) continue;
        for (uint32_t s : b.proxies) {
            const Proxy& P = proxies_[s];
            Query(P.box, [&](uint32_t q) {
                if (q == s) return;
                const Proxy& Q = proxies_[q];
                if (!P.trigger && !Q.trigger) return;
                if (Q.body == P.body) return;
                if (Q.body && q < s) return;  // the other body's query reports this pair
                if (!LayersCollide(P.object->layer(), Q.object->layer())) return;
                if (!geom::Penetration(P.shape, Q.shape, c)) return;
                uint32_t lo = std::min(s, q), hi = std::max(s, q);
                newPairs_.push_back(
                    {(uint64_t(lo) << 32) | hi, proxies_[lo].collider, proxies_[hi].collider});
            });
        }
    }
    std::sort(newPairs_.begin(), newPairs_.end());
    newPairs_.erase(std::unique(newPairs_.begin(), newPairs_.end(),
                                [](const Pair& x, const Pair& y) { return x.key == y.key; }),
                    newPairs_.end());
    events_.clear();
    size_t i = 0, j = 0;
    while (i < pairs_.size() || j < newPairs_.size()) {
        if (j == newPairs_.size() || (i < pairs_.size() && pairs_[i].key < newPairs_[j].key)) {
            events_.push_back({pairs_[i].a, pairs_[i].b, false});
            ++i;
        } else if (i == pairs_.size() || newPairs_[j].key < pairs_[i].key) {
            events_.push_back({newPairs_[j].a, newPairs_[j].b, true});
            ++j;
        } else {
            ++i, ++j;
        }
    }
    pairs_.swap(newPairs_);
}

void PhysicsWorld::DeliverPairEvents() {
    // Callbacks may disable or add colliders: events hold handles and are checked before each call.
    for (size_t k = 0; k < events_.size(); ++k) {
        PairEvent e = events_[k];
        Collider* a = e.a.get();
        Collider* b = e.b.get();
        if (!a || !b) continue;
        if (e.enter && (a->world_ != this || b->world_ != this)) continue;
        NotifyTrigger(*a, *b, e.enter);
        if (e.enter && (a->world_ != this || b->world_ != this)) continue;
        NotifyTrigger(*b, *a, e.enter);
    }
    events_.clear();
}

void PhysicsWorld::NotifyTrigger(Collider& self, Collider& other, bool enter) {
    ForEachNotifiedObject(self, [&](SceneObject& o) {
        ForEachListener(o, [&](Behaviour& b) {
            if (enter)
                CallSafely(b, "OnTriggerEnter", [&] { b.OnTriggerEnter(other); });
            else
                CallSafely(b, "OnTriggerExit", [&] { b.OnTriggerExit(other); });
        });
    });
}

void PhysicsWorld::SendParticleCollision(SceneObject& emitter, Collider& hit) {
    ForEachNotifiedObject(hit, [&](SceneObject& o) {
        ForEachListener(o, [&](Behaviour& b) {
            CallSafely(b, "OnParticleCollision", [&] { b.OnParticleCollision(emitter); });
        });
    });
    SceneObject& hitObject = hit.gameObject();
    ForEachListener(emitter, [&](Behaviour& b) {
        CallSafely(b, "OnParticleCollision", [&] { b.OnParticleCollision(hitObject); });
    });
}

// ------------------------------------------------------------------------------------------- queries

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                           int layerMask, QueryTriggers triggers) {
    Vector3 dir = direction.normalized();
    if (dir.sqrMagnitude() == 0 || !(maxDistance >= 0)) return false;
    PrepareQueries();
    float best = std::min(maxDistance, kMaxRayLength);
    geom::Aabb box{Vector3::Min(origin, origin + dir * best), Vector3::Max(origin, origin + dir * best)};
    bool found = false;
    Query(box, [&](uint32_t s) {
        const Proxy& p = proxies_[s];
        // The live layer: game code may move an object to another layer between steps.
        if (!((uint32_t(layerMask) >> (p.collider->gameObject().layer() & 31)) & 1u)) return;
        if (p.trigger && triggers == QueryTriggers::Ignore) return;
        float t;
        Vector3 n;
        if (geom::Raycast(p.shape, origin, dir, best, t, n) && (!found || t < best)) {
            best = t;
            found = true;
            hit.collider = p.collider;
            hit.distance = t;
            hit.point = origin + dir * t;
            hit.normal = n;
        }
    });
    return found;
}

void PhysicsWorld::QuerySolids(const geom::Aabb& box, int layerMask, std::vector<Collider*>& out) {
    PrepareQueries();
    Query(box, [&](uint32_t s) {
        const Proxy& p = proxies_[s];
        if (!p.trigger && ((uint32_t(layerMask) >> (p.collider->gameObject().layer() & 31)) & 1u))
            out.push_back(p.collider);
    });
}

bool PhysicsWorld::RaycastAmong(const std::vector<Collider*>& candidates, Vector3 from, Vector3 to,
                                RaycastHit& hit) const {
    Vector3 d = to - from;
    float len = d.magnitude();
    if (len < 1e-9f) return false;
    Vector3 dir = d / len;
    float best = len;
    bool found = false;
    geom::Aabb path{Vector3::Min(from, to), Vector3::Max(from, to)};
    for (Collider* c : candidates) {
        if (c->world_ != this) continue;
        const Proxy& p = proxies_[c->slot_];
        if (!p.box.Overlaps(path)) continue;  // most candidates lie far from a given particle
        float t;
        Vector3 n;
        if (geom::Raycast(p.shape, from, dir, best, t, n) && (!found || t < best)) {
            best = t;
            found = true;
            hit.collider = c;
            hit.distance = t;
            hit.point = from + dir * t;
            hit.normal = n;
        }
    }
    return found;
}

}  // namespace eng
