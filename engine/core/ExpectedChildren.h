#pragma once
#include <initializer_list>
#include <string_view>

namespace eng {

class Component;
class SceneObject;
class Transform;

/// The transform at a child-index path below `from`: each run of digits is a child index taken in
/// turn ("3" is child 3, "0/1/0/0" is child 0 of child 0 of child 1 of child 0); a path without digits
/// is `from` itself. nullptr when an index is out of range.
Transform* ChildAtPath(const Transform& from, std::string_view path);

/// Checks the children that rules read by fixed index paths (a camera as child 0, a label container as
/// child 3, a gate title at 0/1/0/0): content without them is reported when it loads instead of being
/// skipped silently in play. Logs one warning naming the object's path, `who` and every missing path;
/// what reads a missing child still skips it. Returns true when every path leads to a child.
bool ExpectChildren(const SceneObject& object, std::string_view who,
                    std::initializer_list<std::string_view> paths);

/// The same for the object a behaviour sits on, with its type name as `who`. Called from the behaviour's
/// Awake, the check runs once each time its scene loads (a scene is built whole before it wakes).
bool ExpectChildren(const Component& owner, std::initializer_list<std::string_view> paths);

}  // namespace eng
