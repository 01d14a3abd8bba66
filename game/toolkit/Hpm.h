#pragma once
// Hpm — projectile (ballistic) motion under the engine's gravity. Only the vertical component g of the
// physics gravity setting is used (along world up), read on every call; it is normally negative.
// Needs a current physics world (eng::Physics::gravity throws std::logic_error without one).
#include <vector>

#include "engine/math/Vector3.h"

/// Projectile helpers (a static class). Positions in world units, times in seconds, angles in degrees.
struct Hpm {
    using T = eng::Vector3;
    /// Position after time seconds of a body launched from a with velocity v0.
    static T Pnt(T a, T v0, float time);
    /// n + 1 positions: a, then Pnt at i·time/n for i = 1..n.
    static std::vector<T> Pnts(T a, T v0, float time, int n);
    /// Launch velocity from a that peaks h (> 0) above a and comes down through b (b.y − a.y ≤ h);
    /// time receives the flight time and ang the launch elevation in degrees (unsigned).
    static T H(T a, T b, float h, float& time, float& ang);
    /// Launch velocity from a that peaks h above a and comes down through b.
    static T H(T a, T b, float h);
    /// Launch velocity from a towards b with elevation ang degrees that passes through b (needs b below
    /// the launch line); time receives the flight time and h the apex height above a.
    static T Ang(T a, T b, float ang, float& time, float& h);
    /// Launch velocity from a towards b with elevation ang degrees that passes through b.
    static T Ang(T a, T b, float ang);
    /// Apex height above the launch point of velocity v0: v0.y² / (−2g).
    static float V0H(T v0);
    /// Launch elevation of v0 in degrees, negative when it points down.
    static float V0Ang(T v0);
};
