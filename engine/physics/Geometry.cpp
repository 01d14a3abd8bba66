/*
 * Answers two questions about world-space shapes: whether two overlap, and where a ray enters one.
 * Penetration picks a routine by kind, treating every non-box as a segment p0-p1 with a radius, so
 * a zero-length segment is a sphere. The contact normal points from b towards a, and depth is how
 * far a must move along it to separate. Raycast needs a unit direction. Outputs are meaningful
 * only when the call returns true, since some routines write them before rejecting.
 */
#include <cmath>
#include <limits>

#include "engine/physics/Geometry_internal.h"

namespace eng::geom {

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// Sums the squared excess beyond each pair of faces, and is 0 inside: with half 1, a coordinate of
// 3 adds 4.
float SqrDistanceToBox(const Shape& box, Vector3 p) {
    Vector3 d = p - box.center;
    float sq = 0;
    for (int i = 0; i < 3; ++i) {
        float s = Vector3::Dot(d, box.axis[i]);
        float excess = std::fabs(s) - box.half[i];
        if (excess > 0) sq += excess * excess;
    }
    return sq;
}

// The parameter in [0, 1] of the segment point nearest to the box. The squared distance from a moving point
// to a convex set is convex along the segment, so a golden-section search finds its minimum.
float SegmentParamNearestBox(const Shape& box, Vector3 p0, Vector3 p1) {
    Vector3 d = p1 - p0;
    if (d.sqrMagnitude() < 1e-12f) return 0;
    constexpr float kG = 0.6180339887f;
    float lo = 0, hi = 1;
    float x1 = hi - kG * (hi - lo), x2 = lo + kG * (hi - lo);
    float f1 = SqrDistanceToBox(box, p0 + d * x1), f2 = SqrDistanceToBox(box, p0 + d * x2);
    // Each pass keeps 0.618 of the bracket and reuses one of the two samples, so it costs one new
    // distance. After 28 passes about 1.4e-6 of the segment is left.
    for (int i = 0; i < 28; ++i) {
        if (f1 <= f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - kG * (hi - lo);
            f1 = SqrDistanceToBox(box, p0 + d * x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + kG * (hi - lo);
            f2 = SqrDistanceToBox(box, p0 + d * x2);
        }
    }
    float t = 0.5f * (lo + hi);
    // The ends are the commonest answers (a capsule standing on a box): prefer them when as close.
    float ft = SqrDistanceToBox(box, p0 + d * t);
    if (SqrDistanceToBox(box, p0) <= ft + 1e-9f) return 0;
    if (SqrDistanceToBox(box, p1) <= ft + 1e-9f) return 1;
    return t;
}

// Finds a normal pointing from the box to the round shape. While the segment stays outside, the
// nearest points give it; once they coincide there is no direction left and a face has to be
// chosen.
bool RoundVsBox(const Shape& a, const Shape& box, Contact& out) {
    float t = SegmentParamNearestBox(box, a.p0, a.p1);
    Vector3 p = a.p0 + (a.p1 - a.p0) * t;
    Vector3 c = ClosestPointOnBox(box, p);
    Vector3 diff = p - c;
    float sq = diff.sqrMagnitude();
    if (sq > 1e-12f) {
        // Just touching is not a contact. With radius 1 and distance 0.7 the depth below becomes
        // 0.3.
        if (sq >= a.radius * a.radius) return false;
        float d = std::sqrt(sq);
        out.normal = diff / d;
        out.depth = a.radius - d;
        return true;
    }
    // The segment reaches into the box: push it out through the nearest face.
    float best = kInf;
    for (int i = 0; i < 3; ++i) {
        float s0 = Vector3::Dot(a.p0 - box.center, box.axis[i]);
        float s1 = Vector3::Dot(a.p1 - box.center, box.axis[i]);
        float lo = std::fmin(s0, s1), hi = std::fmax(s0, s1);
        // Distance to move along +axis until the whole shape clears that face; down is the same
        // for the opposite face. With half 1, both ends at 0.8 and radius 0.5, up is 0.7 and down
        // 2.3, so up wins.
        float up = box.half[i] - lo + a.radius;
        float down = hi + box.half[i] + a.radius;
        if (up < best) best = up, out.normal = box.axis[i];
        if (down < best) best = down, out.normal = -box.axis[i];
    }
    out.depth = best;
    return true;
}

// Closest points of segments p1q1 and p2q2 (parameters s, t in [0, 1]).
void ClosestSegmentSegment(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2, float& s, float& t) {
    Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = d1.sqrMagnitude(), e = d2.sqrMagnitude(), f = Vector3::Dot(d2, r);
    // Segments shorter than about 1e-6 count as points, as a sphere's does. Handling them first
    // keeps a and e non-zero in the divisions below.
    if (a <= 1e-12f && e <= 1e-12f) {
        s = t = 0;
        return;
    }
    if (a <= 1e-12f) {
        s = 0;
        t = math::Clamp01(f / e);
        return;
    }
    float c = Vector3::Dot(d1, r);
    if (e <= 1e-12f) {
        t = 0;
        s = math::Clamp01(-c / a);
        return;
    }
    float b = Vector3::Dot(d1, d2), denom = a * e - b * b;
    // Parallel segments make denom vanish and have many closest pairs, so s = 0 is picked and t
    // follows from it.
    s = denom > 1e-12f ? math::Clamp01((b * f - c * e) / denom) : 0;
    t = (b * s + f) / e;
    // When t falls off the second segment it is pinned to that end, and s must be recomputed as
    // the point nearest to it.
    if (t < 0) {
        t = 0;
        s = math::Clamp01(-c / a);
    } else if (t > 1) {
        t = 1;
        s = math::Clamp01((b - c) / a);
    }
}

bool RoundVsRound(const Shape& a, const Shape& b, Contact& out) {
    float s, t;
    ClosestSegmentSegment(a.p0, a.p1, b.p0, b.p1, s, t);
    Vector3 pa = a.p0 + (a.p1 - a.p0) * s, pb = b.p0 + (b.p1 - b.p0) * t;
    Vector3 diff = pa - pb;
    float r = a.radius + b.radius, sq = diff.sqrMagnitude();
    if (sq >= r * r) return false;
    float d = std::sqrt(sq);
    // Coinciding points give no direction, so up is used as an arbitrary but valid unit normal.
    out.normal = d > 1e-6f ? diff / d : Vector3::up();
    out.depth = r - d;
    return true;
}

// Separating-axis test: two boxes are apart exactly when their projections leave a gap on one of
// 15 axes, three faces each and nine edge pairs. The axis with the smallest overlap supplies
// normal and depth.
bool BoxVsBox(const Shape& a, const Shape& b, Contact& out) {
    Vector3 d = a.center - b.center;
    float best = kInf;
    auto test = [&](Vector3 axis, float bias) {
        float len = axis.magnitude();
        if (len < 1e-5f) return true;  // parallel edges: covered by the face axes
        axis = axis / len;
        float ra = 0, rb = 0;
        for (int i = 0; i < 3; ++i) {
            // ra and rb are the half-widths of the boxes' projections on this axis.
            ra += std::fabs(Vector3::Dot(a.axis[i], axis)) * a.half[i];
            rb += std::fabs(Vector3::Dot(b.axis[i], axis)) * b.half[i];
        }
        float s = Vector3::Dot(d, axis);
        float overlap = ra + rb - std::fabs(s);
        if (overlap < 0) return false;
        // The bias affects only the choice, while depth keeps the true overlap. A face overlap of
        // 0.1 beats an edge overlap of 0.0995, because the edge counts as 0.1005.
        if (overlap + bias < best) {
            best = overlap + bias;
            out.depth = overlap;
            // d runs from b to a, so flipping by the sign of s keeps the normal pointing towards
            // a.
            out.normal = s >= 0 ? axis : -axis;
        }
        return true;
    };
    // Face axes win ties against edge axes, so resting boxes get clean face normals.
    for (int i = 0; i < 3; ++i)
        if (!test(b.axis[i], 0)) return false;
    for (int i = 0; i < 3; ++i)
        if (!test(a.axis[i], 1e-5f)) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (!test(Vector3::Cross(a.axis[i], b.axis[j]), 1e-3f)) return false;
    return true;
}

// Solves the quadratic with its leading term taken as 1, which is why dir must be unit length.
// From 5 units away towards a sphere of radius 1, b = -5, cc = 24 and disc = 1, giving t = 4.
bool RaySphere(Vector3 c, float r, Vector3 o, Vector3 dir, float& t) {
    Vector3 m = o - c;
    float b = Vector3::Dot(m, dir), cc = m.sqrMagnitude() - r * r;
    if (cc <= 0) return false;  // starts inside
    float disc = b * b - cc;
    // A positive b means the ray is heading away, and a negative disc means its line misses.
    if (b > 0 || disc < 0) return false;
    t = -b - std::sqrt(disc);
    return true;
}

// Tries both end spheres and the cylindrical side and keeps the smallest t, which is where the ray
// first enters the capsule.
bool RayCapsule(const Shape& s, Vector3 o, Vector3 dir, float& t, Vector3& normal) {
    Vector3 seg = s.p1 - s.p0;
    float len = seg.magnitude();
    float best = kInf;
    // Starting inside: no hit.
    {
        float u = len > 1e-6f ? math::Clamp(Vector3::Dot(o - s.p0, seg) / (len * len), 0, 1) : 0;
        if ((o - (s.p0 + seg * u)).sqrMagnitude() <= s.radius * s.radius) return false;
    }
    float tc;
    if (RaySphere(s.p0, s.radius, o, dir, tc) && tc < best)
        best = tc, normal = (o + dir * tc - s.p0).normalized();
    if (len > 1e-6f) {
        if (RaySphere(s.p1, s.radius, o, dir, tc) && tc < best)
            best = tc, normal = (o + dir * tc - s.p1).normalized();
        Vector3 ax = seg / len, m = o - s.p0;
        // Removing the part along the axis reduces the side test to a ray against a circle.
        Vector3 dp = dir - ax * Vector3::Dot(dir, ax), mp = m - ax * Vector3::Dot(m, ax);
        float a = dp.sqrMagnitude(), b = Vector3::Dot(mp, dp), c = mp.sqrMagnitude() - s.radius * s.radius;
        float disc = b * b - a * c;
        // A ray parallel to the axis has a near 0 and cannot enter through the side; the end
        // spheres settle it.
        if (a > 1e-12f && disc >= 0) {
            tc = (-b - std::sqrt(disc)) / a;
            float along = Vector3::Dot(m + dir * tc, ax);
            // The side is an infinite cylinder until this check limits the hit to the stretch
            // between p0 and p1.
            if (tc >= 0 && along >= 0 && along <= len && tc < best) {
                best = tc;
                normal = (mp + dp * tc).normalized();
            }
        }
    }
    if (best == kInf) return false;
    t = best;
    return true;
}

// Clips the ray against three pairs of parallel faces. tmin is the latest entry and tmax the
// earliest exit, and the ray misses once entry comes after exit.
bool RayBox(const Shape& s, Vector3 o, Vector3 dir, float& t, Vector3& normal) {
    float tmin = -kInf, tmax = kInf;
    int hitAxis = -1;
    float hitSign = 1;
    Vector3 m = o - s.center;
    for (int i = 0; i < 3; ++i) {
        float oi = Vector3::Dot(m, s.axis[i]), di = Vector3::Dot(dir, s.axis[i]);
        // Dividing by a tiny di would be unstable; such a ray stays between these two faces or
        // never gets there.
        if (std::fabs(di) < 1e-9f) {
            if (std::fabs(oi) > s.half[i]) return false;
            continue;
        }
        float t1 = (-s.half[i] - oi) / di, t2 = (s.half[i] - oi) / di;
        float sign = -1;  // entering through the -axis face
        // Moving against the axis reverses the order: half 1, oi = 4 and di = -1 give 5 and 3,
        // swapped so the +axis face is entered at 3.
        if (t1 > t2) std::swap(t1, t2), sign = 1;
        if (t1 > tmin) tmin = t1, hitAxis = i, hitSign = sign;
        if (t2 < tmax) tmax = t2;
        if (tmin > tmax) return false;
    }
    if (hitAxis < 0 || tmin < 0) return false;  // parallel inside, or starting inside / behind
    t = tmin;
    normal = s.axis[hitAxis] * hitSign;
    return true;
}

}  // namespace

Aabb Shape::Bounds() const {
    if (kind == ShapeKind::Box) {
        Vector3 e;
        // Each world extent adds up what the three box axes contribute: a box with half 1 turned
        // 45 degrees about y reaches 1.414 along x and z.
        for (int j = 0; j < 3; ++j)
            e[j] = std::fabs(axis[0][j]) * half.x + std::fabs(axis[1][j]) * half.y +
                   std::fabs(axis[2][j]) * half.z;
        return {center - e, center + e};
    }
    Vector3 r{radius, radius, radius};
    return {Vector3::Min(p0, p1) - r, Vector3::Max(p0, p1) + r};
}

// Clamps the point's coordinate on each box axis. A point inside comes back unchanged apart from
// rounding, which RoundVsBox uses to detect that the segment has entered.
Vector3 ClosestPointOnBox(const Shape& box, Vector3 p) {
    Vector3 d = p - box.center, q = box.center;
    for (int i = 0; i < 3; ++i) {
        float s = math::Clamp(Vector3::Dot(d, box.axis[i]), -box.half[i], box.half[i]);
        q += box.axis[i] * s;
    }
    return q;
}

bool Penetration(const Shape& a, const Shape& b, Contact& out) {
    bool aBox = a.kind == ShapeKind::Box, bBox = b.kind == ShapeKind::Box;
    if (aBox && bBox) return BoxVsBox(a, b, out);
    if (!aBox && !bBox) return RoundVsRound(a, b, out);
    if (!aBox) return RoundVsBox(a, b, out);
    if (!RoundVsBox(b, a, out)) return false;
    // The round shape was passed first, so the normal is turned round to point from b to a again.
    out.normal = -out.normal;
    return true;
}

bool Raycast(const Shape& s, Vector3 origin, Vector3 dir, float maxDistance, float& t, Vector3& normal) {
    bool hit =
        s.kind == ShapeKind::Box ? RayBox(s, origin, dir, t, normal) : RayCapsule(s, origin, dir, t, normal);
    // A hit at exactly maxDistance counts.
    return hit && t <= maxDistance;
}

}  // namespace eng::geom
