/*
 * Turns the live particles of all systems a camera can see into one flat instance array. Build()
 * first collects the systems that pass the enabled and layer checks, sorts them far to near, then
 * writes each one's particles while growing a box around them. The box can only be tested once the
 * particles are read, so a system outside the view is written first and then cut off the end
 * again.
 */
#include "engine/render/ParticleBatch.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace eng {

namespace {

struct Plane {
    float a, b, c, d;
};

// The six frustum planes of a view-projection matrix, normals pointing inwards (the same extraction
// the mesh list uses; kept local so the particle pass stands on its own).
void FrustumPlanes(const Matrix4x4& m, Plane out[6]) {
    for (int i = 0; i < 6; ++i) {
        int axis = i / 2;
        // Even planes add the axis row to row 3 and odd ones subtract it: planes 0 and 1 are the
        // two sides of the x axis.
        float sign = (i % 2) ? -1.0f : 1.0f;
        float a = m.at(3, 0) + sign * m.at(axis, 0), b = m.at(3, 1) + sign * m.at(axis, 1),
              c = m.at(3, 2) + sign * m.at(axis, 2), d = m.at(3, 3) + sign * m.at(axis, 3);
        float len = std::sqrt(a * a + b * b + c * c);
        if (len < 1e-12f) len = 1;
        out[i] = {a / len, b / len, c / len, d / len};
    }
}

bool BoxVisible(const Plane planes[6], Vector3 lo, Vector3 hi) {
    Vector3 c = (lo + hi) * 0.5f, e = (hi - lo) * 0.5f;
    for (int i = 0; i < 6; ++i) {
        const Plane& p = planes[i];
        // How far the box reaches along the plane normal. Half extents (1, 2, 1) and normal (0.6,
        // 0.8, 0) give 2.2, so the box is outside once its centre lies more than 2.2 behind the
        // plane.
        float r = e.x * std::fabs(p.a) + e.y * std::fabs(p.b) + e.z * std::fabs(p.c);
        if (p.a * c.x + p.b * c.y + p.c * c.z + p.d < -r) return false;
    }
    return true;
}

const std::vector<ParticleSystem*>& NoSystems() {
    static const std::vector<ParticleSystem*> none;
    return none;
}

}  // namespace

void ParticleBatch::Build(const Camera& camera) {
    AnimationSystem* anim = AnimationSystem::Current();
    // With no AnimationSystem the build still runs on an empty list, which clears the previous
    // frame's result.
    Build(camera, anim ? anim->particleSystems() : NoSystems());
}

void ParticleBatch::Build(const Camera& camera, const std::vector<ParticleSystem*>& systems) {
    stats_ = {};
    entries_.clear();
    instances_.clear();
    Vector3 camPos = camera.transform().position(), camFwd = camera.transform().forward();
    for (uint32_t i = 0; i < systems.size(); ++i) {
        const ParticleSystem* ps = systems[i];
        if (!ps || ps->particles().empty() || !ps->isActiveAndEnabled()) continue;
        if (!(camera.cullingMask & (1 << ps->gameObject().layer()))) continue;
        // Depth is measured along the view direction, not as a distance: from a camera at the
        // origin facing +z, an emitter at (3, 0, 10) has depth 10.
        float depth = Vector3::Dot(ps->transform().position() - camPos, camFwd);
        entries_.push_back({depth, i, ps});
    }
    stats_.systems = int(entries_.size());
    // Back to front, so overlapping alpha-blended clouds compose in the right order.
    std::sort(entries_.begin(), entries_.end(), [](const Entry& x, const Entry& y) {
        if (x.depth != y.depth) return x.depth > y.depth;
        // std::sort is not stable; the index gives systems of equal depth a fixed order.
        return x.index < y.index;
    });

    Plane planes[6];
    FrustumPlanes(camera.viewProjection(), planes);
    for (const Entry& e : entries_) {
        const ParticleSystem& ps = *e.system;
        size_t first = instances_.size();
        // Starting at the first particle, even one that is skipped below, can only make the box
        // larger.
        Vector3 lo = ps.particles().front().position, hi = lo;
        float maxRadius = 0;
        float sign = ps.additive ? -1.0f : 1.0f;
        for (const ParticleSystem::Particle& p : ps.particles()) {
            float size = ps.SizeOf(p);
            Color c = ps.ColorOf(p);
            if (size <= 0 || c.a <= 0) continue;  // nothing to see; keeps the negative-size mark unambiguous
            instances_.push_back(
                {{p.position.x, p.position.y, p.position.z}, size * sign, {c.r, c.g, c.b, c.a}});
            lo = Vector3::Min(lo, p.position);
            hi = Vector3::Max(hi, p.position);
            maxRadius = std::max(maxRadius, size * 0.5f);
        }
        Vector3 pad{maxRadius, maxRadius, maxRadius};
        // A system that wrote no instances is not counted as culled.
        if (instances_.size() > first && !BoxVisible(planes, lo - pad, hi + pad)) {
            instances_.resize(first);  // shrinking keeps the capacity: no allocation next frame
            ++stats_.culled;
        }
    }
    stats_.particles = int(instances_.size());
    stats_.drawCalls = instances_.empty() ? 0 : 1;
}

}  // namespace eng
