#pragma once
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/core/Coroutine.h"

namespace eng {

/// Identifies a running sequence so that it can be stopped.
struct SequenceId {
    uint64_t value = 0;
    constexpr bool operator==(const SequenceId&) const = default;
    constexpr explicit operator bool() const { return value != 0; }
};

/// A timed sequence: a coroutine that a behaviour starts and the engine advances. Inside it,
/// `co_await NextFrame{}` waits one frame, `co_await WaitSeconds{s}` waits s seconds of game time
/// (frozen while the time scale is 0), `co_await WaitSecondsRealtime{s}` waits unscaled time, and
/// `co_await Other()` runs another sequence to its end first.
class Sequence {
public:
    enum class Wait { None, Frame, Seconds, RealSeconds, Child };

    struct promise_type;
    using Handle = co::coroutine_handle<promise_type>;

    struct promise_type {
        Wait wait = Wait::None;
        double until = 0;  // game time (or real time) at which a seconds-wait ends
        Handle child;      // the sequence this one awaits (owned)
        Handle parent;     // the sequence awaiting this one
        std::exception_ptr error;

        ~promise_type() {
            if (child) child.destroy();
        }
        Sequence get_return_object() { return Sequence{Handle::from_promise(*this)}; }
        co::suspend_always initial_suspend() noexcept { return {}; }
        // A finished child stays suspended at its end; whoever resumed it then resumes its parent.
        // (No symmetric transfer: the web build's WebAssembly target has no tail calls.)
        co::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Reset(); }

    /// Gives up ownership of the coroutine (the scheduler takes it).
    Handle Release() { return std::exchange(handle_, {}); }
    bool valid() const { return bool(handle_); }

    // Awaiting a sequence from another one runs it at once, as a child, to its end.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    bool await_suspend(Handle parent) {
        awaiting_ = parent;
        Handle child = Release();
        parent.promise().wait = Wait::Child;
        parent.promise().child = child;
        child.promise().parent = parent;
        child.resume();
        return !child.done();  // a child that ends at once lets the parent go on without a pause
    }
    void await_resume() {
        if (!awaiting_) return;
        auto& p = awaiting_.promise();
        std::exception_ptr error = p.child ? p.child.promise().error : nullptr;
        if (p.child) p.child.destroy();
        p.child = {};
        p.wait = Wait::None;
        if (error) std::rethrow_exception(error);
    }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
    Handle awaiting_;
};

/// Waits until the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept { h.promise().wait = Sequence::Wait::Frame; }
    void await_resume() const noexcept {}
};

/// Waits a number of seconds of game time (scaled; a time scale of 0 holds it).
struct WaitSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Waits a number of seconds of real (unscaled) time.
struct WaitSecondsRealtime {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace eng
