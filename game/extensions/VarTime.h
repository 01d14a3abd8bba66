#pragma once
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Time.h"

/// A value paired with the game time (seconds since start, scaled) at which it was last set. It is
/// the field type of GameController::VarTimeSet's debounced setter: a burst of changes to such a field
/// within a short time collapses into the last one.
template <class T>
struct VarTime {
    T value{};
    float time = 0;

    VarTime() = default;
    VarTime(T v, float t) { Set(std::move(v), t); }

    /// Stores v stamped with the current game time.
    void Set(T v) { Set(std::move(v), eng::Time::time()); }
    /// Stores both fields.
    void Set(T v, float t) {
        value = std::move(v);
        time = t;
    }
    /// Asks the game controller to debounce a change of obj's VarTime field: after `delay` seconds the
    /// field receives a new record holding v, unless a later call stamped it in the meantime. This
    /// record is left untouched. Defined in game/main/GameController.h (the controller runs the wait).
    /// obj is a scene object or component (the wait ends quietly when it is destroyed) ...
    template <class O>
    requires std::is_base_of_v<eng::Object, O>
    void Set(O& obj, VarTime<T> O::*field, T v, float delay) const;
    /// ... or a plain record held by a shared pointer: the wait holds it weakly, so a record freed
    /// before the wait ends is not written. (A plain record by reference is refused: nothing would
    /// tell the wait that it went.)
    template <class O>
    void Set(const std::shared_ptr<O>& obj, VarTime<T> O::*field, T v, float delay) const;
};
