#pragma once
#include <string>
#include <utility>
#include <vector>

namespace eng {

/// Names of an enum's values, registered once per enum type (`Registry::Enum`) and read by scene files,
/// tools and anything that lists an enum's values.
template <class E>
struct EnumSlot {
    static inline std::vector<std::pair<int, std::string>> names;
};

}  // namespace eng
