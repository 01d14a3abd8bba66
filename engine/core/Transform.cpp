/*
 * Places objects relative to their parents and maintains the links between them. Only local
 * position, rotation and scale are stored; world values are computed by recursing through the
 * ancestors on each call, so moving a parent needs no update of its children. World setters
 * convert their argument into the parent's space first, and the movement helpers at the end build
 * on those setters.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace eng {

// A copy carries the placement only; the hierarchy is rebuilt by whoever copies the tree.
Transform::Transform(const Transform& o)
    : Component(o),
      localPosition_(o.localPosition_),
      localRotation_(o.localRotation_),
      localScale_(o.localScale_) {}

// Unlinks both ways so no pointer to this transform remains: children become parentless with their
// local values unchanged, and the parent drops its entry.
Transform::~Transform() {
    for (Transform* c : children_) c->parent_ = nullptr;
    if (parent_) std::erase(parent_->children_, this);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    for (Transform* t = newParent; t; t = t->parent_)
        if (t == this) return;  // never parent an object under its own descendant
    // World values are read before relinking, because they are computed through the current
    // parent.
    Vector3 p = position();
    Quaternion r = rotation();
    Vector3 s = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        position(p);
        rotation(r);
        // Divides axis by axis: a world scale of 6 under a parent scale of 2 gives 3 locally. A
        // zero parent axis keeps the world value, avoiding a division by zero.
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        localScale_ = {ps.x != 0 ? s.x / ps.x : s.x, ps.y != 0 ? s.y / ps.y : s.y,
                       ps.z != 0 ? s.z / ps.z : s.z};
    }
    ++version_;
    World::Get().OnHierarchyChanged(gameObject());
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return World::Get().RootSiblingIndex(gameObject());
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return int(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    // Without a parent there is no sibling list here to reorder, so the call does nothing.
    if (!parent_) return;
    auto& v = parent_->children_;
    std::erase(v, this);
    // Clamped after removal, so the size counts only the other siblings: with three children,
    // index 5 becomes 2, the last place.
    index = std::clamp(index, 0, int(v.size()));
    v.insert(v.begin() + index, this);
}

// Descends one name per level, so "Body/Head" looks for Body among the children, then Head among
// Body's. The first match at each level is final, even if a later sibling of the same name holds
// the rest of the path. An empty path returns this transform; a missing name returns nullptr.
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty() && t) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : t->children_)
            if (c->gameObject().name() == part) {
                next = c;
                break;
            }
        t = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(t);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

// A transform counts as a child of itself, since the walk starts here.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::position(Vector3 p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    ++version_;
}

Quaternion Transform::rotation() const {
    return parent_ ? (parent_->rotation() * localRotation_).normalized() : localRotation_;
}

void Transform::rotation(Quaternion q) {
    // World rotation is parent times local, so the parent's inverse goes on the left to recover
    // the local part.
    localRotation_ = (parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q).normalized();
    ++version_;
}

// Multiplies scales per axis and ignores rotations, so it is only approximate when a rotated child
// sits under an unevenly scaled parent; localToWorldMatrix keeps the resulting skew.
Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Vector3 Transform::TransformPoint(Vector3 p) const {
    // Scale, then rotation, then offset: with position 1, scale 2 and no rotation, 3 on an axis
    // becomes 7.
    Vector3 local = localPosition_ + localRotation_ * Vector3::Scale(localScale_, p);
    return parent_ ? parent_->TransformPoint(local) : local;
}

// Undoes the ancestors first, then this transform's steps in reverse: 7 less position 1 is 6,
// divided by scale 2 is 3. An axis scaled to zero cannot be inverted and yields 0.
Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
    Vector3 v = Quaternion::Inverse(localRotation_) * (inParent - localPosition_);
    return {localScale_.x != 0 ? v.x / localScale_.x : 0, localScale_.y != 0 ? v.y / localScale_.y : 0,
            localScale_.z != 0 ? v.z / localScale_.z : 0};
}

// Like TransformPoint but without the offsets, so position has no effect on the result.
Vector3 Transform::TransformVector(Vector3 v) const {
    Vector3 local = localRotation_ * Vector3::Scale(localScale_, v);
    return parent_ ? parent_->TransformVector(local) : local;
}

Vector3 Transform::InverseTransformVector(Vector3 v) const {
    Vector3 inParent = parent_ ? parent_->InverseTransformVector(v) : v;
    Vector3 r = Quaternion::Inverse(localRotation_) * inParent;
    return {localScale_.x != 0 ? r.x / localScale_.x : 0, localScale_.y != 0 ? r.y / localScale_.y : 0,
            localScale_.z != 0 ? r.z / localScale_.z : 0};
}

void Transform::Translate(Vector3 delta, Space space) {
    position(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Vector3 eulerDegrees, Space space) {
    Quaternion q = Quaternion::Euler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self)
        localRotation(localRotation_ * q);
    else
        rotation(q * rotation());
}

void Transform::RotateInWorld(Vector3 axis, float degrees) {
    rotation(Quaternion::AngleAxis(degrees, axis) * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    // Swings the offset from the pivot: 180 degrees about y around the origin takes (2, 0, 0) to
    // (-2, 0, 0). The object then turns by the same amount, so it keeps its side to the pivot.
    position(point + q * (position() - point));
    rotation(q * rotation());
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    Vector3 dir = target - position();
    // A target within about 1e-6 units gives no usable direction, so the rotation is left as it
    // was.
    if (dir.sqrMagnitude() > 1e-12f) rotation(Quaternion::LookRotation(dir, worldUp));
}

}  // namespace eng
