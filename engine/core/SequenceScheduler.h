#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Sequence.h"

namespace eng {

class Behaviour;

/// The World's timed sequences. A sequence runs at once to its first wait when it starts, then is
/// advanced in the frame's sequence phase: from the frame after its start, once per frame or when its
/// seconds-wait is over. Sequences belong to a behaviour and stop with it.
class SequenceScheduler {
public:
    /// Reads game time, real time and the frame count from clock (the World's).
    explicit SequenceScheduler(const Clock& clock) : clock_(clock) {}
    ~SequenceScheduler() { Clear(); }
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;

    /// Runs seq until its first wait and keeps it if it did not end there (or stop, or deactivate its
    /// owner's object). The caller has checked that owner is on an active object and not being destroyed.
    SequenceId Start(Behaviour& owner, Sequence seq);
    /// Stops one sequence of owner; a sequence may stop itself (its frame is freed after its step).
    void Stop(const Behaviour& owner, SequenceId id);
    /// Stops every sequence of owner (teardown and deactivation ask for every behaviour: cheap when idle).
    void StopAll(const Behaviour& owner) {
        if (!running_.empty() || !started_.empty()) StopAllOf(owner);
    }
    /// The sequence phase of a frame: sequences started before this frame join, then each one that is
    /// due advances once, in start order.
    void Run();
    /// Frees every sequence without resuming it (teardown of the World).
    void Clear();

private:
    struct Running {
        uint64_t id;
        const Behaviour* owner;
        Sequence::Handle handle;
        uint64_t startFrame;  // first resumed in the frame after this one
    };

    void StopAllOf(const Behaviour& owner);
    bool RunStep(Sequence::Handle h, bool& stopped);
    bool Step(Sequence::Handle root);
    void Kill(Running& s);

    const Clock& clock_;
    std::vector<Running> running_, started_;
    uint64_t nextId_ = 1;
    Sequence::Handle current_;  // the sequence being stepped, if any
    bool currentStopped_ = false;
};

}  // namespace eng
