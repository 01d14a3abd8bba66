#pragma once
#include <array>

namespace game {

/// The standing-hacker patterns of a hacker slot (three x positions each).
enum class HackerX : int { a = 0, b = 1, c = 2, d = 3, e = 4 };

/// The three x positions of a pattern: a (0, 2, 4), b (1, 3, 5), c (-1, -3, -5), d (-2, -4, -6), e (0, -2,
/// 2).
inline std::array<float, 3> HackerPattern(HackerX h) {
    switch (h) {
        case HackerX::a:
            return {0, 2, 4};
        case HackerX::b:
            return {1, 3, 5};
        case HackerX::c:
            return {-1, -3, -5};
        case HackerX::d:
            return {-2, -4, -6};
        case HackerX::e:
            return {0, -2, 2};
    }
    return {0, 0, 0};
}

}  // namespace game
