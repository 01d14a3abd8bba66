#pragma once
// ExtensionOther — null and default tests.
#include <concepts>
#include <type_traits>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"

/// The reference (pointer, handle) is null.
template <class T>
bool Null(const T& a) {
    return !static_cast<bool>(a);
}
/// The reference (pointer, handle) is not null.
template <class T>
bool NotNull(const T& a) {
    return static_cast<bool>(a);
}
/// a equals T's default value (0 for numbers, all-zero vectors and colours, null for pointers), exactly.
/// (Colours and rotations compare with all zeros, not with the engine's opaque-black and identity
/// defaults.)
template <class T>
bool IsDefault(const T& a) {
    if constexpr (std::is_same_v<T, eng::Color>)
        return a == eng::Color{0, 0, 0, 0};
    else if constexpr (std::is_same_v<T, eng::Quaternion>)
        return a == eng::Quaternion{0, 0, 0, 0};
    else
        return a == T{};
}
