#include "engine/core/SequenceScheduler.h"

#include <exception>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace eng {

SequenceId SequenceScheduler::Start(Behaviour& owner, Sequence seq) {
    Sequence::Handle h = seq.Release();
    if (!h) return {};
    uint64_t id = nextId_++;
    bool stopped = false;
    if (RunStep(h, stopped) || stopped || !owner.gameObject().activeInHierarchy()) {
        h.destroy();
        return {id};
    }
    started_.push_back({id, &owner, h, clock_.frameCount});
    return {id};
}

bool SequenceScheduler::RunStep(Sequence::Handle h, bool& stopped) {
    // A sequence may stop itself (or deactivate its object) while it runs: its frame is then freed by
    // whoever stepped it, after the step returns.
    Sequence::Handle prevCurrent = current_;
    bool prevStopped = currentStopped_;
    current_ = h;
    currentStopped_ = false;
    bool done = Step(h);
    stopped = currentStopped_;
    current_ = prevCurrent;
    currentStopped_ = prevStopped;
    return done;
}

bool SequenceScheduler::Step(Sequence::Handle root) {
    Sequence::Handle leaf = root;
    while (leaf.promise().wait == Sequence::Wait::Child && leaf.promise().child &&
           !leaf.promise().child.done())
        leaf = leaf.promise().child;
    auto& p = leaf.promise();
    if (p.wait == Sequence::Wait::Seconds && clock_.time + 1e-9 < p.until) return false;
    if (p.wait == Sequence::Wait::RealSeconds && clock_.unscaledTime + 1e-9 < p.until) return false;
    p.wait = Sequence::Wait::None;
    leaf.resume();
    // A child that ended hands control back to the sequence awaiting it, up the chain.
    while (leaf.done() && leaf != root) {
        leaf = leaf.promise().parent;
        leaf.resume();
    }
    if (root.done() && root.promise().error) {
        try {
            std::rethrow_exception(root.promise().error);
        } catch (const std::exception& e) {
            Log::Exception(std::string("timed sequence: ") + e.what());
        }
    }
    return root.done();
}

void SequenceScheduler::Run() {
    // Sequences started before this frame join now; those started during it wait for the next one.
    if (!started_.empty()) {
        for (auto& s : started_)
            if (s.handle && s.startFrame < clock_.frameCount) {
                running_.push_back(s);
                s.handle = {};
            }
        std::erase_if(started_, [](const Running& s) { return !s.handle; });
    }
    // By index: a step may start more sequences (they go to started_) or stop some of these.
    for (size_t i = 0; i < running_.size(); ++i) {
        Sequence::Handle h = running_[i].handle;
        if (!h) continue;
        bool stopped = false;
        if (RunStep(h, stopped) || stopped) {
            h.destroy();
            running_[i].handle = {};
        }
    }
    std::erase_if(running_, [](const Running& s) { return !s.handle; });
}

void SequenceScheduler::Kill(Running& s) {
    if (s.handle == current_)
        currentStopped_ = true;
    else
        s.handle.destroy();
    s.handle = {};
}

void SequenceScheduler::Stop(const Behaviour& owner, SequenceId id) {
    for (auto* list : {&running_, &started_})
        for (auto& s : *list)
            if (s.owner == &owner && s.id == id.value && s.handle) Kill(s);
}

void SequenceScheduler::StopAllOf(const Behaviour& owner) {
    for (auto* list : {&running_, &started_})
        for (auto& s : *list)
            if (s.owner == &owner && s.handle) Kill(s);
}

void SequenceScheduler::Clear() {
    for (auto& s : running_)
        if (s.handle) s.handle.destroy();
    for (auto& s : started_)
        if (s.handle) s.handle.destroy();
    running_.clear();
    started_.clear();
}

}  // namespace eng
