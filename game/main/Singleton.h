#pragma once
#include <mutex>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/main/MB.h"

namespace game {

/// Base of the scene services (GameController, CanvasController, LevelSpawner, ...). `Instance()`
/// returns the live service: the cached one while its object lives, else the first active T in the
/// loaded scenes, else a new object named after T that survives scene loads. A service placed in a
/// scene is therefore found (and replaced by the reloaded scene's copy); one made on demand lives on.
template <class T>
class Singleton : public MB {
public:
    /// The single live T (never null while a World exists).
    static T& Instance();

private:
    // Recursive: creating the service wakes it, and its Awake may ask for Instance again.
    static inline std::recursive_mutex lockObj;
    static inline eng::Ref<T> _Instance;
};

template <class T>
T& Singleton<T>::Instance() {
    std::lock_guard<std::recursive_mutex> guard(lockObj);
    if (!_Instance) _Instance = eng::FindObjectOfType<T>();
    if (!_Instance) {
        const eng::TypeInfo& type = eng::RequireType(eng::TypeSlot<T>::info, typeid(T).name());
        eng::SceneObject& o = eng::SceneObject::Create(type.name);
        eng::DontDestroyOnLoad(o);
        T& made = o.AddComponent<T>();
        _Instance = &made;
    }
    return *_Instance;
}

}  // namespace game
