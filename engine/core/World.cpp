#include "engine/core/World.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Events.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneFile.h"

namespace eng {

// Remembers the world that was current and takes its place. The destructor puts it back, so nested
// worlds must end in reverse order of creation.
World::World() : previous_(current_) {
    current_ = this;
    sceneBuilder_ = [this](const std::string& name) { SceneFile::LoadScene(name, *this); };
}

World::~World() {
    // Tear everything down without callbacks: the process (or the test) is over. Sequence frames go
    // before the objects they may refer to.
    sequences_.Clear();
    ticks_.clear();
    pendingTicks_.clear();
    for (uint32_t bit : {kCallFixedUpdate, kCallUpdate, kCallLateUpdate, kCallOnGUI}) PhaseList(bit)->clear();
    Resources::ClearCache();
    while (!objects_.empty()) objects_.pop_back();
    current_ = previous_;
}

void World::NoWorld() {
    throw std::logic_error("no eng::World exists");
}

// ---------------------------------------------------------------------------------------------- frame

void World::Frame(float unscaledDelta) {
    Clock& c = clock_;
    Input::BeginFrame();
    c.unscaledDeltaTime = unscaledDelta;
    c.unscaledTime += unscaledDelta;
    c.deltaTime = std::min(unscaledDelta, c.maximumDeltaTime) * c.timeScale;
    c.time += c.deltaTime;
    ++c.frameCount;
    MergePendingTicks();

    // Fixed steps; at most a few per frame so a long stall cannot snowball.
    c.accumulator += c.deltaTime;
    int steps = 0;
    while (c.timeScale > 0 && c.accumulator + 1e-9 >= c.fixedDeltaTime && steps < 8) {
        c.accumulator -= c.fixedDeltaTime;
        c.fixedTime += c.fixedDeltaTime;
        ++steps;
        c.inFixedStep = true;
        RunStarts();
        Tick(fixedUpdates_, [](Behaviour& b) { b.FixedUpdate(); });
        for (EngineSystem* s : systems_) s->FixedStep(c.fixedDeltaTime);
        c.inFixedStep = false;
    }
    if (steps == 8) c.accumulator = 0;

    RunStarts();
    Tick(updates_, [](Behaviour& b) { b.Update(); });
    invokes_.Run();
    sequences_.Run();
    Tick(lateUpdates_, [](Behaviour& b) { b.LateUpdate(); });
    for (EngineSystem* s : systems_) s->LateFrame(c.deltaTime);
    ProcessDestroys();
    if (pendingScene_) DoSceneLoad();
    Input::EndFrame();
    Prefs::Flush();
    for (EngineSystem* s : systems_) s->BuildDrawData();
}

// The one place where ticks_ gains or loses entries. It also rebuilds the lists that Tick walks by
// index, so it must not run while a phase is being ticked.
void World::MergePendingTicks() {
    bool changed = anyTickRemoved_;
    if (anyTickRemoved_) {
        std::erase_if(ticks_, [](const TickEntry& e) { return e.behaviour == nullptr; });
        anyTickRemoved_ = false;
    }
    if (!pendingTicks_.empty()) {
        for (TickEntry& e : pendingTicks_)
            if (e.behaviour) ticks_.push_back(e);
        pendingTicks_.clear();
        // The newcomers wait for their Start. Their creation raised the flag, but one made inside a
        // fixed step (a trigger's callback) saw it lowered again by that frame's Update-phase starts,
        // before it had joined the list, and would wait for some later creation to raise it.
        anyUnstarted_ = true;
        // Lower execution order goes first, and equal orders keep registration order: (order 0,
        // seq 3), (0, 5), (-10, 7) becomes (-10, 7), (0, 3), (0, 5). The whole list is sorted
        // because a newcomer may belong ahead of old entries.
        std::stable_sort(ticks_.begin(), ticks_.end(), [](const TickEntry& a, const TickEntry& b) {
            return a.order != b.order ? a.order < b.order : a.seq < b.seq;
        });
        changed = true;
    }
    if (changed) RebuildPhaseLists();
}

// Filtering the sorted ticks_ keeps its order within each phase. A behaviour with none of these
// bits lands in no list but stays in ticks_, where it still gets Start, pause and quit handling.
void World::RebuildPhaseLists() {
    for (uint32_t bit : {kCallFixedUpdate, kCallUpdate, kCallLateUpdate, kCallOnGUI}) {
        std::vector<Behaviour*>& list = *PhaseList(bit);
        list.clear();
        for (const TickEntry& e : ticks_)
            if (e.behaviour && (e.callbacks & bit)) list.push_back(e.behaviour);
    }
}

// Callers dereference the result unchecked, so they may pass only the four bits handled here.
// kCallStart has no list: RunStarts tests it on the tick entry.
std::vector<Behaviour*>* World::PhaseList(uint32_t callbackBit) {
    switch (callbackBit) {
        case kCallFixedUpdate:
            return &fixedUpdates_;
        case kCallUpdate:
            return &updates_;
        case kCallLateUpdate:
            return &lateUpdates_;
        case kCallOnGUI:
            return &guis_;
        default:
            return nullptr;
    }
}

// Keeps one behaviour's exception from ending the frame for the others by logging it with type and
// object name. Only exceptions derived from std::exception are caught; others pass through.
bool World::SafeCall(Behaviour& b, void (Behaviour::*fn)()) {
    try {
        (b.*fn)();
        return true;
    } catch (const std::exception& e) {
        Log::Exception(std::string(b.typeInfo() ? b.typeInfo()->name : "Behaviour") + " on \"" + b.name() +
                       "\": " + e.what());
        return false;
    }
}

template <class Fn>
void World::Tick(const std::vector<Behaviour*>& list, Fn&& call) {
    // The list only changes at frame start (new behaviours) and end (destroyed ones): safe to index.
    // The flags are read here rather than through the accessors, which live in other files.
    for (size_t i = 0; i < list.size(); ++i) {
        Behaviour* p = list[i];
        // ForgetBehaviour blanks slots instead of erasing them, so positions hold until the next
        // rebuild.
        if (!p) continue;
        Behaviour& b = *p;
        const SceneObject& o = *b.owner_;
        // Checked for each behaviour right before its call, because an earlier one in the same
        // pass may have disabled, deactivated or destroyed it.
        if (!b.started_ || !b.enabled_ || !o.activeInHierarchy_ || b.destroyPending_ || o.destroyPending_)
            continue;
        try {
            call(b);
        } catch (const std::exception& ex) {
            Log::Exception(std::string(b.typeInfo() ? b.typeInfo()->name : "Behaviour") + " on \"" +
                           b.name() + "\": " + ex.what());
        }
    }
}

void World::RunStarts() {
    if (!anyUnstarted_) return;
    // Lowered before the loop, so that a Start which creates or enables another behaviour can
    // raise it again for the next pass.
    anyUnstarted_ = false;
    for (size_t i = 0; i < ticks_.size(); ++i) {
        Behaviour* b = ticks_[i].behaviour;
        // Inactive ones wait: activating or enabling them raises the flag again.
        if (!b || b->started_ || !b->isActiveAndEnabled() || b->destroyPending()) continue;
        // Set before the call, so a Start that throws is not retried. It is set for types without
        // a Start as well, since Tick skips whatever has not started.
        b->started_ = true;
        if (ticks_[i].callbacks & kCallStart) SafeCall(*b, &Behaviour::Start);
    }
}

// ------------------------------------------------------------------------------------------- objects

SceneObject& World::CreateDormant(std::string name) {
    objects_.push_back(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
    SceneObject& o = *objects_.back();
    o.creationSeq_ = nextSeq_++;
    return o;
}

SceneObject& World::CreateObject(std::string name, Transform* parent) {
    SceneObject& o = CreateDormant(std::move(name));
    Adopt(o, parent, false);
    return o;
}

// Copies the object, its components and then its children depth first, leaving out those waiting
// for destruction. The copied root is not linked to a parent here. Each original's id is mapped to
// its copy, and the copied components are collected so that CloneDormant can redirect their
// references.
SceneObject& World::CloneTree(const SceneObject& src, RefRemap& map, std::vector<Component*>& cloned) {
    SceneObject& o = CreateDormant(src.name_);
    o.tag_ = src.tag_;
    o.layer_ = src.layer_;
    o.activeSelf_ = src.activeSelf_;
    o.transform_.localPosition_ = src.transform_.localPosition_;
    o.transform_.localRotation_ = src.transform_.localRotation_;
    o.transform_.localScale_ = src.transform_.localScale_;
    map.Add(src.id(), &o);
    // The transform is copied field by field above, so it needs its own mapping for references
    // that point at it.
    map.Add(src.transform_.id(), &o.transform_);
    for (const auto& c : src.owned_) {
        if (c->destroyPending_) continue;
        if (!c->type_ || !c->type_->clone)
            throw std::logic_error("component on \"" + src.name_ + "\" cannot be copied (unregistered type)");
        Component& copy = o.Attach(c->type_->clone(*c));
        map.Add(c->id(), &copy);
        cloned.push_back(&copy);
    }
    for (Transform* child : src.transform_.children_) {
        if (child->gameObject().destroyPending_) continue;
        SceneObject& cc = CloneTree(child->gameObject(), map, cloned);
        cc.transform_.parent_ = &o.transform_;
        o.transform_.children_.push_back(&cc.transform_);
    }
    return o;
}

SceneObject& World::CloneDormant(const SceneObject& original) {
    RefRemap map;
    std::vector<Component*> cloned;
    SceneObject& root = CloneTree(original, map, cloned);
    // References are redirected only after the whole tree exists, since a component on the root
    // may refer to one on a child that is copied later. Each TypeInfo lists just its own fields,
    // hence the walk through the bases.
    for (Component* c : cloned)
        for (const TypeInfo* t = c->type_; t; t = t->base)
            for (const FieldInfo& f : t->fields) f.remap(*c, map);
    return root;
}

// Queues the behaviours of a whole subtree, parents before children, so that with equal execution
// order the parent ticks first. A component without type information gets order 0 and no per-frame
// callbacks.
void World::Register(SceneObject& o) {
    for (Component* c : o.componentView_)
        if (auto* b = detail::ComponentAs<Behaviour>(c)) {
            pendingTicks_.push_back(
                {b, c->type_ ? c->type_->executionOrder : 0, nextSeq_++, c->type_ ? c->type_->callbacks : 0});
            anyUnstarted_ = true;
        }
    for (Transform* child : o.transform_.children_) Register(child->gameObject());
}

void World::SetScene(SceneObject& o, Scene* scene) {
    o.scene_ = scene;
    for (Transform* child : o.transform_.children_) SetScene(child->gameObject(), scene);
}

void World::Adopt(SceneObject& root, Transform* parent, bool worldPositionStays) {
    // A child joins its parent's scene, so an object placed under a persistent parent is
    // persistent too; without a parent it goes to the active scene.
    Scene* scene = parent && parent->gameObject().scene_ ? parent->gameObject().scene_ : &active_;
    if (parent) {
        // The world pose has to be read before the parent link changes what it is computed from.
        // Scale is not preserved, only position and rotation.
        Vector3 p = root.transform_.position();
        Quaternion r = root.transform_.rotation();
        root.transform_.parent_ = parent;
        parent->children_.push_back(&root.transform_);
        if (worldPositionStays) {
            root.transform_.position(p);
            root.transform_.rotation(r);
        }
    }
    SetScene(root, scene);
    // Must come before RefreshActive: a component added by an Awake queues itself through
    // OnComponentAttached, and registering afterwards would queue it a second time.
    Register(root);
    // Starting from inactive makes RefreshActive see a change and send Awake and OnEnable.
    root.activeInHierarchy_ = false;
    RefreshActive(root);
}

void World::AdoptAll(const std::vector<SceneObject*>& roots) {
    // Every root gets its scene and tick entries before any is woken, so an Awake on the first
    // root can already activate, or add components to, the later ones. The roots' parent links are
    // left as they are.
    for (SceneObject* r : roots) {
        SetScene(*r, &active_);
        Register(*r);
        r->activeInHierarchy_ = false;
    }
    for (SceneObject* r : roots) RefreshActive(*r);
}

void World::DiscardDormant(SceneObject& root) {
    // An object in a scene has to go through Destroy, which sends the callbacks that are left out
    // here.
    if (root.scene_) return;
    std::vector<SceneObject*> doomed;
    std::vector<Transform*> stack{&root.transform_};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        doomed.push_back(&t->gameObject());
        for (Transform* c : t->children_) stack.push_back(c);
    }
    // Unlinked before the memory goes, so that a parent outside the discarded tree keeps no
    // pointer into it.
    if (Transform* p = root.transform_.parent_) std::erase(p->children_, &root.transform_);
    root.transform_.parent_ = nullptr;
    std::erase_if(objects_, [&](const std::unique_ptr<SceneObject>& o) {
        return std::find(doomed.begin(), doomed.end(), o.get()) != doomed.end();
    });
}

// The copy keeps the original's local placement, now relative to the new parent. Its Awake and
// OnEnable have run by the time this returns, if it is active.
SceneObject& World::Instantiate(const SceneObject& original, Transform* parent) {
    SceneObject& copy = CloneDormant(original);
    Adopt(copy, parent, false);
    return copy;
}

SceneObject& World::Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                                Transform* parent) {
    SceneObject& copy = CloneDormant(original);
    if (parent) {
        // The parent is linked briefly so that the world setters can work out the local placement:
        // under an unrotated, unscaled parent at x 10, a position of x 12 is stored as 2. The link
        // is then cleared because Adopt makes it in both directions.
        copy.transform_.parent_ = parent;
        copy.transform_.position(position);
        copy.transform_.rotation(rotation);
        copy.transform_.parent_ = nullptr;
        Adopt(copy, parent, false);
    } else {
        copy.transform_.localPosition_ = position;
        copy.transform_.localRotation_ = rotation.normalized();
        Adopt(copy, nullptr, false);
    }
    return copy;
}

void World::OnComponentAttached(SceneObject& o, Component& c) {
    // A dormant object's components are queued by Register when it is adopted.
    if (!o.scene_) return;
    auto* b = detail::ComponentAs<Behaviour>(&c);
    if (!b) return;
    pendingTicks_.push_back(
        {b, c.type_ ? c.type_->executionOrder : 0, nextSeq_++, c.type_ ? c.type_->callbacks : 0});
    anyUnstarted_ = true;
    if (o.activeInHierarchy_) {
        b->awoken_ = true;
        SafeCall(*b, &Behaviour::Awake);
        // Tested again after Awake, which may have disabled the behaviour or deactivated the
        // object. If it switched the behaviour off and on, SetBehaviourEnabled has already sent
        // OnEnable, and enableSent_ prevents another.
        if (b->enabled_ && !b->enableSent_ && o.activeInHierarchy_) {
            b->enableSent_ = true;
            SafeCall(*b, &Behaviour::OnEnable);
        }
    }
}

// ------------------------------------------------------------------------------------ activation

void World::SetActive(SceneObject& o, bool on) {
    if (o.activeSelf_ == on) return;
    o.activeSelf_ = on;
    // On a dormant object only the flag is stored; adoption acts on it later.
    if (o.scene_) RefreshActive(o);
}

void World::OnHierarchyChanged(SceneObject& o) {
    if (!o.scene_) return;
    Transform* p = o.transform_.parent_;
    // The subtree follows a new parent into its scene. An object detached to the top level stays
    // in the scene it was in, so leaving a persistent parent does not end its persistence.
    if (p && p->gameObject().scene_ && p->gameObject().scene_ != o.scene_)
        SetScene(o, p->gameObject().scene_);
    RefreshActive(o);
}

// Recomputes whether an object is active from its own flag, its parent's state and its having a
// scene, and sends callbacks only when the result changes. The parent must be up to date first,
// which is why the object is settled before its children.
void World::RefreshActive(SceneObject& o) {
    Transform* p = o.transform_.parent_;
    bool parentActive = !p || p->gameObject().activeInHierarchy_;
    bool now = o.activeSelf_ && parentActive && o.scene_;
    if (now != o.activeInHierarchy_) {
        o.activeInHierarchy_ = now;
        // Iterate by index: a callback may add components to this object.
        for (size_t i = 0; i < o.componentView_.size(); ++i) {
            auto* b = detail::ComponentAs<Behaviour>(o.componentView_[i]);
            if (!b || b->destroyPending_) continue;
            if (now) {
                if (!b->started_) anyUnstarted_ = true;
                if (!b->awoken_) {
                    b->awoken_ = true;
                    SafeCall(*b, &Behaviour::Awake);
                }
                // Awake may have deactivated this object again, in which case OnEnable must not
                // follow.
                if (b->enabled_ && !b->enableSent_ && o.activeInHierarchy_) {
                    b->enableSent_ = true;
                    SafeCall(*b, &Behaviour::OnEnable);
                }
            } else {
                // Sequences end here for good and do not resume on reactivation. Delayed calls are
                // not touched; ForgetBehaviour cancels those.
                sequences_.StopAll(*b);
                // OnDisable goes only to a behaviour that was sent OnEnable, which keeps the two
                // in pairs.
                if (b->enableSent_) {
                    b->enableSent_ = false;
                    SafeCall(*b, &Behaviour::OnDisable);
                }
            }
        }
    }
    // Children may differ from their parent only in their own flag: re-check them all.
    std::vector<Transform*> children = o.transform_.children_;
    for (Transform* c : children) RefreshActive(c->gameObject());
}

void World::SetBehaviourEnabled(Behaviour& b, bool on) {
    if (b.enabled_ == on) return;
    b.enabled_ = on;
    SceneObject* o = b.owner_;
    // While the object is inactive or not yet awoken, the flag alone is enough: RefreshActive
    // reads it when the object wakes.
    if (!o || !o->scene_ || !o->activeInHierarchy_ || !b.awoken_) return;
    if (on && !b.enableSent_) {
        b.enableSent_ = true;
        // RunStarts passed over this behaviour while it was disabled, so the flag must be raised
        // for it to get its Start.
        anyUnstarted_ = anyUnstarted_ || !b.started_;
        SafeCall(b, &Behaviour::OnEnable);
    } else if (!on && b.enableSent_) {
        b.enableSent_ = false;
        SafeCall(b, &Behaviour::OnDisable);
    }
}

// Counts the parentless objects of the same scene created earlier, as objects_ is in creation
// order. For roots A and B with a child made between them, B gets 1.
int World::RootSiblingIndex(const SceneObject& o) const {
    int index = 0;
    for (const auto& x : objects_) {
        if (x.get() == &o) return index;
        if (x->scene_ == o.scene_ && !x->transform_.parent_) ++index;
    }
    return index;
}

// ---------------------------------------------------------------------------------------- destroy

void World::Destroy(SceneObject& object, float delay) {
    if (delay > 0) {
        // The id is stored instead of a pointer, since the object may be gone by then. The due
        // time uses the scaled clock, so a time scale of 0 holds the destruction back.
        delayedDestroys_.push_back({object.id(), clock_.time + delay});
        return;
    }
    // A second request is ignored, so an object is queued once. Ticking stops with the flag, while
    // the memory lasts until ProcessDestroys.
    if (object.destroyPending_) return;
    object.destroyPending_ = true;
    destroyQueue_.push_back(&object);
}

void World::Destroy(Component& component, float delay) {
    // A transform cannot be removed on its own, so asking for that destroys the whole object.
    if (&component == &component.gameObject().transform()) {
        Destroy(component.gameObject(), delay);
        return;
    }
    if (delay > 0) {
        delayedDestroys_.push_back({component.id(), clock_.time + delay});
        return;
    }
    if (component.destroyPending_) return;
    component.destroyPending_ = true;
    componentDestroyQueue_.push_back(&component);
}

// Removes every trace of a behaviour before it is freed. Entries are blanked, not erased, because
// this can happen while a loop is indexing these lists; MergePendingTicks drops the blanks later.
void World::ForgetBehaviour(Behaviour& b) {
    for (TickEntry& e : ticks_)
        if (e.behaviour == &b) {
            for (uint32_t bit : {kCallFixedUpdate, kCallUpdate, kCallLateUpdate, kCallOnGUI})
                if (e.callbacks & bit)
                    std::replace(PhaseList(bit)->begin(), PhaseList(bit)->end(), &b,
                                 static_cast<Behaviour*>(nullptr));
            e.behaviour = nullptr;
            anyTickRemoved_ = true;
        }
    for (TickEntry& e : pendingTicks_)
        if (e.behaviour == &b) e.behaviour = nullptr;
    sequences_.StopAll(b);
    invokes_.Cancel(b, std::nullopt);
}

void World::TearDownComponent(Component& c) {
    auto* b = detail::ComponentAs<Behaviour>(&c);
    if (!b) return;
    if (b->enableSent_) {
        b->enableSent_ = false;
        SafeCall(*b, &Behaviour::OnDisable);
    }
    // A behaviour that never woke gets no OnDestroy.
    if (b->awoken_) SafeCall(*b, &Behaviour::OnDestroy);
    // Comes last, so that sequences and delayed calls begun by the two callbacks above are
    // cancelled as well.
    ForgetBehaviour(*b);
}

void World::TearDown(SceneObject& o) {
    // Children first, so a child's OnDestroy still sees its parent.
    std::vector<Transform*> children = o.transform_.children_;
    for (Transform* c : children) TearDown(c->gameObject());
    // Marks each object of the subtree, not just the one that was queued; ProcessDestroys picks
    // what to free by this flag.
    o.destroyPending_ = true;
    for (Component* c : o.componentView_) TearDownComponent(*c);
    o.activeInHierarchy_ = false;
}

void World::ProcessDestroys() {
    // Delayed destructions that came due.
    if (!delayedDestroys_.empty()) {
        std::vector<DelayedDestroy> due;
        std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
            // Destroy with a delay of 0.5 at time 2 is due at 2.5 and goes in the first frame
            // whose time reaches that, give or take rounding.
            if (d.due > clock_.time + 1e-9) return false;
            due.push_back(d);
            return true;
        });
        for (const DelayedDestroy& d : due) {
            Object* target = Object::Resolve(d.target);
            if (auto* so = dynamic_cast<SceneObject*>(target))
                Destroy(*so);
            else if (auto* c = dynamic_cast<Component*>(target))
                Destroy(*c);
        }
    }
    // Callbacks of torn-down objects may destroy more: loop until the queues stay empty.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Component*> comps;
        // Swapping leaves the member queue empty, so a Destroy called from a callback does not
        // append to the vector being walked.
        comps.swap(componentDestroyQueue_);
        for (Component* c : comps) {
            SceneObject& owner = c->gameObject();
            if (owner.destroyPending_) continue;  // goes with its object below
            TearDownComponent(*c);
            std::erase(owner.componentView_, c);
            if (owner.behavioursKnown_)
                std::erase_if(owner.behaviours_,
                              [c](Behaviour* b) { return static_cast<Component*>(b) == c; });
            // This frees the component, so the raw pointers in the object's other lists have to be
            // erased first.
            std::erase_if(owner.owned_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        std::vector<SceneObject*> objs;
        objs.swap(destroyQueue_);
        for (SceneObject* o : objs) {
            // Skip objects whose ancestor is also queued: the ancestor's teardown covers them.
            bool coveredByAncestor = false;
            for (Transform* p = o->transform_.parent_; p; p = p->parent_)
                if (std::find(objs.begin(), objs.end(), &p->gameObject()) != objs.end())
                    coveredByAncestor = true;
            // OnDestroy has no flag against repetition, so tearing the same object down twice
            // would send it twice.
            if (!coveredByAncestor) TearDown(*o);
        }
        for (SceneObject* o : objs) {
            if (Transform* p = o->transform_.parent_) {
                // A parent that survives must not keep a pointer to a freed child.
                std::erase(p->children_, &o->transform_);
                o->transform_.parent_ = nullptr;
            }
        }
        // Free every object marked by teardown (whole subtrees).
        std::erase_if(objects_, [](const std::unique_ptr<SceneObject>& p) {
            return p->destroyPending_ && p->scene_ != nullptr;
        });
    }
}

void World::DontDestroyOnLoad(SceneObject& object) {
    // Persistence applies to whole trees: the root moves to the persistent scene with all its
    // descendants, and LoadSceneNow destroys only roots of the active scene.
    SceneObject* root = &object.transform_.root().gameObject();
    if (root->scene_) SetScene(*root, &persistent_);
}

// ------------------------------------------------------------------------------------------ lookups

SceneObject* World::Find(std::string_view name) const {
    for (const auto& o : objects_)
        if (Live(*o) && o->activeInHierarchy_ && o->name_ == name) return o.get();
    return nullptr;
}

SceneObject* World::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (Live(*o) && o->activeInHierarchy_ && o->tag_ == tag) return o.get();
    return nullptr;
}

std::vector<SceneObject*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    for (const auto& o : objects_)
        if (Live(*o) && o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o.get());
    return out;
}

// Unlike the lookups above, this includes inactive objects.
std::vector<SceneObject*> World::AllObjects() const {
    std::vector<SceneObject*> out;
    for (const auto& o : objects_)
        if (Live(*o)) out.push_back(o.get());
    return out;
}

// -------------------------------------------------------------------------------------------- scenes

void World::LoadScene(std::string name) {
    // Only recorded here, because the caller's own object may be unloaded; Frame loads at its end.
    // A later request in the same frame replaces this one.
    pendingScene_ = std::move(name);
}

void World::DoSceneLoad() {
    std::string name = *pendingScene_;
    // Cleared before loading, so a request made while the new scene is being built is kept for the
    // next frame.
    pendingScene_.reset();
    try {
        LoadSceneNow(name);
    } catch (const std::exception& e) {
        Log::Error(std::string("scene \"") + name + "\" could not be loaded: " + e.what());
    }
}

void World::LoadSceneNow(const std::string& name) {
    // Systems are told while the old scene's objects still exist.
    for (EngineSystem* s : systems_) s->BeforeSceneUnload();
    // Destroy only marks and queues, so objects_ does not change under this loop. Children go with
    // their roots.
    for (const auto& o : objects_)
        if (o->scene_ == &active_ && !o->transform_.parent_ && !o->destroyPending_) Destroy(*o);
    for (auto& d : delayedDestroys_) d.due = -1;  // pending delays of the old scene resolve now
    ProcessDestroys();
    active_.name_ = name;
    ++active_.loadCount_;
    // If the builder throws, the old scene is already gone and no scene_load event is sent.
    sceneBuilder_(name);
    Events::Emit("scene_load", {{"scene", name}});
}

// --------------------------------------------------------------------------------------- application

void World::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    // Brings in behaviours created since the last frame, so they hear of the quit too. Disabled
    // ones are told as well, as long as they have woken.
    MergePendingTicks();
    for (size_t i = 0; i < ticks_.size(); ++i)
        if (Behaviour* b = ticks_[i].behaviour; b && b->awoken_) SafeCall(*b, &Behaviour::OnApplicationQuit);
    // Runs after the quit callbacks, so preferences they change are still written.
    Prefs::Flush();
}

void World::SetApplicationPaused(bool paused) {
    if (paused == appPaused_) return;
    appPaused_ = paused;
    // Rebuilds the phase lists, so call this between frames and not from a ticking behaviour.
    MergePendingTicks();
    for (size_t i = 0; i < ticks_.size(); ++i) {
        Behaviour* b = ticks_[i].behaviour;
        if (!b || !b->awoken_) continue;
        try {
            b->OnApplicationPause(paused);
        } catch (const std::exception& e) {
            Log::Exception(std::string("OnApplicationPause: ") + e.what());
        }
    }
}

void World::RemoveSystem(EngineSystem* system) {
    // Frame iterates systems_ directly, so a system must not be removed from inside one of its
    // frame calls. The system itself is not deleted.
    std::erase(systems_, system);
}

// ---------------------------------------------------------------------- sequences and delayed calls

SequenceId World::StartSequence(Behaviour& owner, Sequence seq) {
    SceneObject* o = owner.owner_;
    // The behaviour's own enabled flag is not tested, so a disabled one on an active object can
    // still start a sequence.
    if (!o || !o->activeInHierarchy_ || owner.destroyPending()) return {};  // an inactive object runs none
    return sequences_.Start(owner, std::move(seq));
}

void World::StopSequence(Behaviour& owner, SequenceId id) {
    sequences_.Stop(owner, id);
}

void World::StopSequences(const Behaviour& owner) {
    sequences_.StopAll(owner);
}

// No activity check is made here, unlike in StartSequence.
void World::Invoke(Behaviour& owner, std::string_view name, float delay) {
    invokes_.Invoke(owner, name, delay);
}

void World::CancelInvoke(const Behaviour& owner, std::optional<std::string_view> name) {
    invokes_.Cancel(owner, name);
}

bool World::IsInvoking(const Behaviour& owner, std::optional<std::string_view> name) const {
    return invokes_.IsInvoking(owner, name);
}

}  // namespace eng
