#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SequenceScheduler.h"

namespace eng {

/// The engine instance: owns every scene object (live and template prototypes), runs the frame
/// (see docs/architecture.md for its order), keeps time and scene loads, and owns the schedulers of
/// timed sequences (SequenceScheduler) and delayed calls (InvokeScheduler).
/// Constructing a World makes it the current one; tests make a fresh World per case.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The current world (inline: behaviours read the clock through it every frame).
    static World& Get() {
        if (!current_) NoWorld();
        return *current_;
    }
    static bool Exists() { return current_ != nullptr; }

    /// Runs one frame of unscaledDelta seconds: input, fixed steps, Start/Update, delayed calls and
    /// sequences, LateUpdate, systems, end-of-frame destruction and scene loads, then rendering.
    void Frame(float unscaledDelta);

    // Objects.
    SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
    /// An object outside every scene: no callbacks, not found by lookups (template prototypes).
    SceneObject& CreateDormant(std::string name);
    /// A dormant deep copy of original; references inside the copied tree point into the copy.
    SceneObject& CloneDormant(const SceneObject& original);
    /// Makes a dormant tree live in the active scene (or parent's scene) under parent, waking it.
    void Adopt(SceneObject& root, Transform* parent = nullptr, bool worldPositionStays = false);
    /// Makes several dormant root trees live at once: all join the scene before any of them wakes, so
    /// their Awake calls can find one another.
    void AdoptAll(const std::vector<SceneObject*>& roots);
    /// Deletes a dormant tree at once (a file that failed to build).
    void DiscardDormant(SceneObject& root);
    /// Deep copy of original placed under parent, keeping original's local placement.
    SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);
    /// Deep copy of original at a world position and rotation, under parent when given.
    SceneObject& Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                             Transform* parent = nullptr);
    /// Marks an object (and its subtree) or a component for destruction at the end of this frame, or
    /// once delay seconds of game time have passed.
    void Destroy(SceneObject& object, float delay = 0);
    void Destroy(Component& component, float delay = 0);
    /// Moves a root object and its subtree to the persistent scene.
    void DontDestroyOnLoad(SceneObject& object);

    // Lookups over live objects in creation order (active ones only unless asked).
    SceneObject* Find(std::string_view name) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    /// Every live object, creation order (tools and dumps).
    std::vector<SceneObject*> AllObjects() const;

    // Scenes.
    /// Loads the scene file assets/scenes/<name>.json at the end of this frame, replacing the active scene.
    void LoadScene(std::string name);
    /// Builds a scene at once (start-up and tests); throws a SceneFileError for a broken file.
    void LoadSceneNow(const std::string& name);
    Scene& activeScene() { return active_; }
    Scene& persistentScene() { return persistent_; }
    /// Replaces how a scene name becomes objects (default: the scene file loader).
    void SetSceneBuilder(std::function<void(const std::string&)> builder) {
        sceneBuilder_ = std::move(builder);
    }

    // Application.
    /// Asks the backend to stop after this frame.
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    /// Sends OnApplicationQuit to every live behaviour (once) and flushes the preference store.
    void Shutdown();
    /// Tells every awake behaviour that the app went to the background or came back (backends call it).
    void SetApplicationPaused(bool paused);
    bool applicationPaused() const { return appPaused_; }

    // Systems.
    void AddSystem(EngineSystem* system) { systems_.push_back(system); }
    void RemoveSystem(EngineSystem* system);

    /// Live behaviours ticked by a given callback bit, in execution order (the UI phase uses kCallOnGUI).
    template <class Fn>
    void ForEachBehaviour(uint32_t callbackBit, Fn&& fn);

    // Time (read through eng::Time).
    using Clock = eng::Clock;
    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }

    // Used by Behaviour, Transform and SceneObject; not for game code.
    SequenceId StartSequence(Behaviour& owner, Sequence seq);
    void StopSequence(Behaviour& owner, SequenceId id);
    void StopSequences(const Behaviour& owner);
    void Invoke(Behaviour& owner, std::string_view name, float delay);
    void CancelInvoke(const Behaviour& owner, std::optional<std::string_view> name);
    bool IsInvoking(const Behaviour& owner, std::optional<std::string_view> name) const;
    void SetBehaviourEnabled(Behaviour& b, bool on);
    void SetActive(SceneObject& o, bool on);
    void OnHierarchyChanged(SceneObject& o);
    void OnComponentAttached(SceneObject& o, Component& c);
    int RootSiblingIndex(const SceneObject& o) const;

private:
    struct TickEntry {
        Behaviour* behaviour;
        int order;
        uint64_t seq;
        uint32_t callbacks;
    };
    struct DelayedDestroy {
        ObjectId target;
        double due;
    };

    void RunStarts();
    template <class Fn>
    void Tick(const std::vector<Behaviour*>& list, Fn&& call);
    void RebuildPhaseLists();
    std::vector<Behaviour*>* PhaseList(uint32_t callbackBit);
    void ProcessDestroys();
    void TearDown(SceneObject& o);
    void TearDownComponent(Component& c);
    void ForgetBehaviour(Behaviour& b);
    void RefreshActive(SceneObject& o);
    void SetScene(SceneObject& o, Scene* scene);
    void Register(SceneObject& o);
    void MergePendingTicks();
    void DoSceneLoad();
    SceneObject& CloneTree(const SceneObject& src, class RefRemap& map, std::vector<Component*>& cloned);
    bool Live(const SceneObject& o) const { return o.scene_ && !o.destroyPending_; }
    bool SafeCall(Behaviour& b, void (Behaviour::*fn)());

    [[noreturn]] static void NoWorld();

    static inline World* current_ = nullptr;
    Scene active_{"", false};
    Scene persistent_{"DontDestroyOnLoad", true};
    std::vector<std::unique_ptr<SceneObject>> objects_;
    uint64_t nextSeq_ = 1;
    std::vector<TickEntry> ticks_, pendingTicks_;
    // Per callback, the behaviours whose type overrides it, in tick order: a phase walks only those
    // that have work. Rebuilt from ticks_ when it changes; a forgotten behaviour is nulled in place.
    std::vector<Behaviour*> fixedUpdates_, updates_, lateUpdates_, guis_;
    bool anyUnstarted_ = false;
    bool anyTickRemoved_ = false;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<SceneObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::optional<std::string> pendingScene_;
    std::function<void(const std::string&)> sceneBuilder_;
    std::vector<EngineSystem*> systems_;
    Clock clock_;
    SequenceScheduler sequences_{clock_};
    InvokeScheduler invokes_{clock_};
    bool quitRequested_ = false;
    bool shutDown_ = false;
    bool appPaused_ = false;
    World* previous_ = nullptr;
};

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    for (const auto& o : objects_)
        if (Live(*o) && (includeInactive || o->activeInHierarchy_))
            if (T* c = o->GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (const auto& o : objects_)
        if (Live(*o) && (includeInactive || o->activeInHierarchy_)) o->GetComponents(out);
    return out;
}

template <class Fn>
void World::ForEachBehaviour(uint32_t callbackBit, Fn&& fn) {
    if (const std::vector<Behaviour*>* list = PhaseList(callbackBit)) {
        for (size_t i = 0; i < list->size(); ++i)
            if (Behaviour* b = (*list)[i]; b && b->isActiveAndEnabled()) fn(*b);
        return;
    }
    for (size_t i = 0; i < ticks_.size(); ++i) {
        const TickEntry& e = ticks_[i];
        if ((e.callbacks & callbackBit) && e.behaviour && e.behaviour->isActiveAndEnabled()) fn(*e.behaviour);
    }
}

// Short forms for game code.
inline SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr) {
    return World::Get().Instantiate(original, parent);
}
inline SceneObject& Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                                Transform* parent = nullptr) {
    return World::Get().Instantiate(original, position, rotation, parent);
}
/// Destroys an object with its subtree, or one component, `delay` seconds of game time from now (0: at
/// the end of this frame). A function object rather than functions, so that argument-dependent lookup
/// never picks it: an unqualified Destroy(x) in code outside the engine means that code's own Destroy,
/// whatever namespace x's type belongs to. Called by name, eng::Destroy(x).
struct DestroyFn {
    void operator()(SceneObject& o, float delay = 0) const { World::Get().Destroy(o, delay); }
    void operator()(Component& c, float delay = 0) const { World::Get().Destroy(c, delay); }
};
inline constexpr DestroyFn Destroy{};
inline void DontDestroyOnLoad(SceneObject& o) {
    World::Get().DontDestroyOnLoad(o);
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::Get().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return World::Get().FindObjectsOfType<T>(includeInactive);
}

}  // namespace eng
