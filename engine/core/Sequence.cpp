/*
 * Marks a suspending coroutine with its kind of wait and an absolute end time, which
 * SequenceScheduler::Step checks against the same clock before resuming it.
 */
#include "engine/core/Sequence.h"

#include "engine/core/World.h"

namespace eng {

void WaitSeconds::await_suspend(Sequence::Handle h) const noexcept {
    h.promise().wait = Sequence::Wait::Seconds;
    h.promise().until = World::Get().clock().time + seconds;
}

void WaitSecondsRealtime::await_suspend(Sequence::Handle h) const noexcept {
    h.promise().wait = Sequence::Wait::RealSeconds;
    h.promise().until = World::Get().clock().unscaledTime + seconds;
}

}  // namespace eng
