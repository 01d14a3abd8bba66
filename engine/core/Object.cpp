/*
 * Gives each Object an id and turns ids back into pointers through one shared table. Constructors
 * take a slot and the destructor returns it for reuse. Resolve checks the slot's generation, so
 * ids outlive their objects harmlessly.
 */
#include "engine/core/Object.h"

#include <vector>

namespace eng {

namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct HandleTable {
    std::vector<Slot> slots{1};  // slot 0 stays empty: the null id
    std::vector<uint32_t> freeList;
    uint32_t live = 0;

    ObjectId Acquire(Object* o) {
        uint32_t index;
        if (!freeList.empty()) {
            index = freeList.back();
            freeList.pop_back();
        } else {
            index = static_cast<uint32_t>(slots.size());
            slots.push_back({});
        }
        slots[index].object = o;
        ++live;
        return {index, slots[index].generation};
    }

    void Release(ObjectId id) {
        Slot& s = slots[id.index];
        s.object = nullptr;
        // Outdates the old id: after {3, 1} is released, the slot's next object gets {3, 2}, and
        // resolving {3, 1} gives null.
        ++s.generation;
        freeList.push_back(id.index);
        --live;
    }
};

HandleTable& Table() {
    static HandleTable table;
    return table;
}

}  // namespace

Object::Object() : id_(Table().Acquire(this)) {}
// A copy takes its own slot; sharing one would release it twice.
Object::Object(const Object&) : id_(Table().Acquire(this)) {}
Object::~Object() {
    Table().Release(id_);
}

Object* Object::Resolve(ObjectId id) {
    const HandleTable& t = Table();
    if (id.index == 0 || id.index >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[id.index];
    return s.generation == id.generation ? s.object : nullptr;
}

uint32_t Object::LiveCount() {
    return Table().live;
}

}  // namespace eng
