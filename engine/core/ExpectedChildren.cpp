/*
 * Walks child-index paths down a transform tree and reports the ones that lead nowhere in a single
 * warning per call; the Component overload only supplies the object and a type name to the
 * SceneObject one.
 */
#include "engine/core/ExpectedChildren.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"

namespace eng {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

Transform* ChildAtPath(const Transform& from, std::string_view path) {
    const Transform* t = &from;
    size_t i = 0;
    while (i < path.size()) {
        if (!IsDigit(path[i])) {
            ++i;
            continue;
        }
        long index = 0;
        // With 3 children, "12" goes to 1, then to 12, which is cut to 3 and fails the check
        // below; further digits can only bring it back to 3.
        for (; i < path.size() && IsDigit(path[i]); ++i) {
            index = index * 10 + (path[i] - '0');
            if (index >= t->childCount()) index = t->childCount();  // out of range; also stops overflow
        }
        // This also stops at a childless transform, where index 0 equals the count 0.
        if (index >= t->childCount()) return nullptr;
        t = t->GetChild(int(index));
    }
    return const_cast<Transform*>(t);
}

bool ExpectChildren(const SceneObject& object, std::string_view who,
                    std::initializer_list<std::string_view> paths) {
    std::string missing;
    for (std::string_view path : paths) {
        if (ChildAtPath(object.transform(), path)) continue;
        missing += (missing.empty() ? "" : ", ") + std::string(path);
    }
    if (missing.empty()) return true;
    Log::Warning(object.Path() + " lacks the child at " + missing + ", read by " + std::string(who) +
                 "; what needs it is skipped");
    return false;
}

bool ExpectChildren(const Component& owner, std::initializer_list<std::string_view> paths) {
    const TypeInfo* type = owner.typeInfo();
    return ExpectChildren(owner.gameObject(), type ? std::string_view(type->name) : "a behaviour", paths);
}

}  // namespace eng
