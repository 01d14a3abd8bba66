#pragma once
#include <cstdint>

namespace game {

/// How a scattered object is turned (Crt::RndGo): `Def` keeps the template's own rotation, `Rnd` draws a
/// heading of 0 to 360 degrees about the vertical axis, `Rot` takes the rotation passed in.
enum class RotType : int32_t { Def = 0, Rnd = 1, Rot = 2 };

}  // namespace game
