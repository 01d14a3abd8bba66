#pragma once
#include <functional>
#include <memory>
#include <string>

namespace eng {

class Animator;
struct AnimatorStateInfo;

/// A behaviour attached to an animator state (named in the controller file). Each animator gets its own
/// instances. Register the type once with `StateMachineBehaviour::Register<T>("Name")`.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    /// The animator entered the state (also the default state when the animator starts).
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    /// Once per animator update while the state is current.
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    /// The animator left the state.
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}

    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;
    static void Register(const std::string& name, Factory factory);
    template <class T>
    static void Register(const std::string& name) {
        Register(name, [] { return std::unique_ptr<StateMachineBehaviour>(new T()); });
    }
    /// A new instance of the type registered under name, or nullptr.
    static std::unique_ptr<StateMachineBehaviour> Create(const std::string& name);
};

}  // namespace eng
