#pragma once
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace game {

/// The callbacks one object raises to the objects of its scene (the game controller's OnGameStart).
/// They belong to the scene they were attached in, so a copy of the owner (a cloned template, a
/// service copied into another scene) starts with none, and the owner's own copy constructor can stay
/// the defaulted one.
template <class... Args>
class Subscribers {
public:
    using Callback = std::function<void(Args...)>;

    Subscribers() = default;
    /// A copy starts empty: the original's subscribers stay with the original.
    Subscribers(const Subscribers&) {}
    Subscribers& operator=(const Subscribers&) = delete;

    /// Attaches a callback; it is called by every later Raise.
    void push_back(Callback fn) { callbacks_.push_back(std::move(fn)); }
    /// Calls every attached callback in attach order. A callback may attach or detach others while it
    /// runs: the calls go over the list as it was when Raise began.
    void Raise(Args... args) const {
        const std::vector<Callback> now = callbacks_;
        for (const Callback& fn : now)
            if (fn) fn(args...);
    }
    size_t size() const { return callbacks_.size(); }
    bool empty() const { return callbacks_.empty(); }
    void clear() { callbacks_.clear(); }

private:
    std::vector<Callback> callbacks_;
};

}  // namespace game
