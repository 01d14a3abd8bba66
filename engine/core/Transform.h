#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"

namespace eng {

/// Which frame an operation's vector is expressed in.
enum class Space { Self, World };

/// Position, rotation and scale of a scene object, relative to its parent, and the hierarchy itself.
/// Accessors read as properties: `position()` reads, `position(p)` writes.
class Transform final : public Component {
public:
    Transform() = default;
    Transform(const Transform& o);
    ~Transform() override;

    // Hierarchy.
    Transform* parent() const { return parent_; }
    /// Reparents; with worldPositionStays the world placement is kept, else the local one.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return int(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(index); }
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    /// A descendant by a relative path of names ("Body/Head"), or nullptr.
    Transform* Find(std::string_view path) const;
    Transform& root();
    /// Changes whenever this transform's local placement or its parent changes (never for a move of an
    /// ancestor): systems compare it, up the chain, to notice moved objects without re-reading them.
    uint32_t version() const { return version_; }
    bool IsChildOf(const Transform& ancestor) const;

    // Local placement.
    Vector3 localPosition() const { return localPosition_; }
    void localPosition(Vector3 p) {
        localPosition_ = p;
        ++version_;
    }
    Quaternion localRotation() const { return localRotation_; }
    void localRotation(Quaternion q) {
        localRotation_ = q.normalized();
        ++version_;
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void localEulerAngles(Vector3 degrees) {
        localRotation_ = Quaternion::Euler(degrees);
        ++version_;
    }
    Vector3 localScale() const { return localScale_; }
    void localScale(Vector3 s) {
        localScale_ = s;
        ++version_;
    }

    // World placement.
    Vector3 position() const;
    void position(Vector3 p);
    Quaternion rotation() const;
    void rotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void eulerAngles(Vector3 degrees) { rotation(Quaternion::Euler(degrees)); }
    /// World scale ignoring any skew that rotated, non-uniform parents would introduce.
    Vector3 lossyScale() const;
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    /// Turns the object so that its forward points along dir.
    void forward(Vector3 dir) { rotation(Quaternion::LookRotation(dir)); }
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

    // Conversions between local and world space.
    Vector3 TransformPoint(Vector3 p) const;
    Vector3 InverseTransformPoint(Vector3 p) const;
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 TransformVector(Vector3 v) const;
    Vector3 InverseTransformVector(Vector3 v) const;

    // Motion.
    void Translate(Vector3 delta, Space space = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space space = Space::Self);
    /// Turns by degrees about axis. Inline for the local case: spinning objects call it every frame.
    void Rotate(Vector3 axis, float degrees, Space space = Space::Self) {
        if (space == Space::Self)
            localRotation(localRotation_ * Quaternion::AngleAxis(degrees, axis));
        else
            RotateInWorld(axis, degrees);
    }
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void LookAt(Vector3 target, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::up()) {
        LookAt(target.position(), worldUp);
    }

private:
    void RotateInWorld(Vector3 axis, float degrees);

    friend class SceneObject;
    friend class World;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    uint32_t version_ = 0;
};

}  // namespace eng
