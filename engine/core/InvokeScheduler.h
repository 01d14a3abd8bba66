#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"

namespace eng {

class Behaviour;
struct MethodInfo;
struct TypeInfo;

/// The World's delayed calls: registered methods of a behaviour, called by name once a delay of game
/// time has passed. The name is looked up when the call is requested.
class InvokeScheduler {
public:
    /// Reads game time from clock (the World's).
    explicit InvokeScheduler(const Clock& clock) : clock_(clock) {}
    InvokeScheduler(const InvokeScheduler&) = delete;
    InvokeScheduler& operator=(const InvokeScheduler&) = delete;

    /// Calls owner's registered method `name` (bases included) after delay seconds of game time. A name
    /// the type does not register does nothing but log a warning, once per type and name.
    void Invoke(Behaviour& owner, std::string_view name, float delay);
    /// Cancels owner's pending calls of `name`, or all of them (teardown asks for every behaviour: cheap
    /// when nothing is pending).
    void Cancel(const Behaviour& owner, std::optional<std::string_view> name) {
        if (!pending_.empty()) CancelPending(owner, name);
    }
    bool IsInvoking(const Behaviour& owner, std::optional<std::string_view> name) const;
    /// The delayed-call phase of a frame: the calls due run in order of due time, then of request;
    /// calls they request wait at least until the next frame.
    void Run();

private:
    struct Pending {
        Behaviour* owner;
        const MethodInfo* method;
        double due;
        uint64_t seq;
    };

    void CancelPending(const Behaviour& owner, std::optional<std::string_view> name);
    void WarnUnknown(const Behaviour& owner, std::string_view name);

    const Clock& clock_;
    std::vector<Pending> pending_;
    std::vector<Pending> due_;  // scratch of Run, kept to reuse its capacity
    uint64_t nextSeq_ = 1;
    std::vector<std::pair<const TypeInfo*, std::string>> warned_;
};

}  // namespace eng
