#pragma once
#include <string>
#include <vector>

namespace game {

/// The 200 single-word rival names, in their fixed order ("Lindsey" and "Craig" occur twice, so 198
/// differ). Reached as A::Names().
const std::vector<std::string>& BotNames();

}  // namespace game
