#include "engine/core/InvokeScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"

namespace eng {

void InvokeScheduler::Invoke(Behaviour& owner, std::string_view name, float delay) {
    const TypeInfo* type = owner.typeInfo();
    const MethodInfo* m = type ? type->FindMethod(name) : nullptr;
    if (!m) {
        WarnUnknown(owner, name);
        return;
    }
    pending_.push_back({&owner, m, clock_.time + std::max(0.0f, delay), nextSeq_++});
}

void InvokeScheduler::WarnUnknown(const Behaviour& owner, std::string_view name) {
    // Once per type and name: a call requested every frame would otherwise flood the log.
    const TypeInfo* type = owner.typeInfo();
    for (const auto& [t, n] : warned_)
        if (t == type && n == name) return;
    warned_.emplace_back(type, std::string(name));
    std::string typeName = type ? type->name : "an unregistered behaviour";
    Log::Warning("delayed call: " + typeName + " has no registered method \"" + std::string(name) +
                 "\"; the call does nothing");
}

void InvokeScheduler::CancelPending(const Behaviour& owner, std::optional<std::string_view> name) {
    for (auto& inv : pending_)
        if (inv.owner == &owner && (!name || inv.method->name == *name)) inv.owner = nullptr;
}

bool InvokeScheduler::IsInvoking(const Behaviour& owner, std::optional<std::string_view> name) const {
    for (const auto& inv : pending_)
        if (inv.owner == &owner && (!name || inv.method->name == *name)) return true;
    return false;
}

void InvokeScheduler::Run() {
    if (pending_.empty()) return;
    std::vector<Pending>& due = due_;
    due.clear();
    for (auto& inv : pending_)
        if (inv.owner && inv.due <= clock_.time + 1e-9) {
            due.push_back(inv);
            inv.owner = nullptr;
        }
    std::erase_if(pending_, [](const Pending& i) { return !i.owner; });
    std::stable_sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    // By index: a call may request more calls (they go to pending_, never to this list).
    for (size_t i = 0; i < due.size(); ++i) {
        // Owners stay allocated until the end of the frame, and teardown cancels their calls.
        Behaviour* b = due[i].owner;
        const MethodInfo* m = due[i].method;
        if (b->destroyPending()) continue;
        try {
            m->call(*b);
        } catch (const std::exception& e) {
            Log::Exception("delayed call " + m->name + ": " + e.what());
        }
    }
    due.clear();
}

}  // namespace eng
