#pragma once
#include <stdexcept>

/// A scene reference that a scene-object extension member follows is missing: no ancestor that far up,
/// no parent to take a sibling from, no renderer, no rigid body, no object at a Find path. The members
/// test nothing beforehand for the caller; they fail with this at the first missing step instead of
/// following a null pointer. (An index beyond a parent's children is std::out_of_range.)
struct NullReferenceError : std::logic_error {
    using std::logic_error::logic_error;
};
