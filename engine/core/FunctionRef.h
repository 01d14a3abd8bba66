#pragma once
#include <memory>
#include <type_traits>
#include <utility>

namespace eng {

template <class Signature>
class FunctionRef;

/// A callable passed to a function that calls it only before it returns (a list's reader, a table of
/// key handlers walked at once): a reference to the caller's callable, which must outlive the call.
/// Unlike std::function it copies and allocates nothing and needs no vtable or type name per callable:
/// each callable type costs one small function, which keeps the web page's code and data small.
///
///     void Each(int n, FunctionRef<void(int)> f) { for (int i = 0; i < n; ++i) f(i); }
///     Each(3, [&](int i) { sum += i; });
template <class R, class... Args>
class FunctionRef<R(Args...)> {
public:
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, FunctionRef> &&
                                                std::is_invocable_r_v<R, F&, Args...>>>
    FunctionRef(F&& f)  // NOLINT(google-explicit-constructor): stands for the callable, as std::function does
        : callable_(const_cast<void*>(static_cast<const void*>(std::addressof(f)))),
          call_(&Call<std::remove_reference_t<F>>) {}

    R operator()(Args... args) const { return call_(callable_, std::forward<Args>(args)...); }

private:
    template <class F>
    static R Call(void* callable, Args... args) {
        return (*static_cast<F*>(callable))(std::forward<Args>(args)...);
    }

    void* callable_;
    R (*call_)(void*, Args...);
};

}  // namespace eng
