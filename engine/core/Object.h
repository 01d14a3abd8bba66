#pragma once
#include <cstdint>

namespace eng {

/// Identity of a live engine object: a slot in the handle table plus the slot's generation, so that a
/// stale id never resolves to a newer object that reuses the slot.
struct ObjectId {
    uint32_t index = 0;  // 0 is the null id
    uint32_t generation = 0;
    constexpr bool operator==(const ObjectId&) const = default;
    constexpr explicit operator bool() const { return index != 0; }
};

/// Base of scene objects and components. Construction takes a handle slot, destruction frees it, so a
/// `Ref` to a deleted object resolves to nothing. Copies get their own identity.
class Object {
public:
    Object();
    Object(const Object&);
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    ObjectId id() const { return id_; }

    /// The live object behind an id, or nullptr once it is gone.
    static Object* Resolve(ObjectId id);
    /// Number of live objects (diagnostics and leak tests).
    static uint32_t LiveCount();

private:
    ObjectId id_;
};

}  // namespace eng
