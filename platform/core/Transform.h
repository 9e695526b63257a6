/*
 * Stores a local pose and a parent link, and derives world-space values from them. The Euler,
 * facing and translate helpers hold no state of their own: they convert their argument and go
 * through SetLocalRotation, SetRotation or SetPosition. World matrices are cached behind dirty
 * flags, and the version counters let other code notice a change by comparing numbers instead of
 * matrices.
 */
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

#include <string_view>
#include <vector>

namespace platform {

// Position, rotation and scale in a hierarchy: world = parent × local.
class Transform final : public Component {
public:
    bool IsTransform() const override { return true; }

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s);
    // Worked out from the quaternion on each call, so angles set earlier may read back as
    // different numbers for the same rotation.
    Vector3 localEulerAngles() const { return EulerAngles(localRotation_); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Euler(e)); }

    // A root has no parent to apply, so its local position is the answer; otherwise column 3 of
    // the column-major world matrix is the translation.
    Vector3 position() const { return parent_ ? Vector3(localToWorldMatrix()[3]) : localPosition_; }
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return EulerAngles(rotation()); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Euler(e)); }
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const { return rotation() * Vectors::forward; }
    Vector3 right() const { return rotation() * Vectors::right; }
    Vector3 up() const { return rotation() * Vectors::up; }
    void SetForward(const Vector3& f) { SetRotation(LookRotation(f)); }

    const Matrix4& localToWorldMatrix() const;
    const Matrix4& worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    // Uses the rotation alone, so the transform's position plays no part.
    Vector3 InverseTransformDirection(const Vector3& d) const { return glm::inverse(rotation()) * d; }
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;

    // The delta is along world axes: (1, 0, 0) moves along world x however the object is turned.
    void Translate(const Vector3& delta) { SetPosition(position() + delta); }
    void Rotate(const Vector3& eulerDegrees);  // about local axes
    void LookAt(const Vector3& target, const Vector3& up = Vectors::up);
    // The target must not be null; its position is read once, so later moves of the target are not
    // followed.
    void LookAt(const Transform* target) { LookAt(target->position()); }

    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    // A negative or too large index throws std::out_of_range.
    Transform* GetChild(int i) const { return children_.at(i); }
    // Refers to the live list, so adding or removing children while looping over it can invalidate
    // the loop.
    const std::vector<Transform*>& children() const { return children_; }
    Transform* Find(std::string_view name) const;  // direct children; "a/b" descends
    bool IsChildOf(const Transform* ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A counter raised on every change of this transform or an ancestor; renderers cache on it.
    uint64_t Version() const { return version_; }
    // A counter raised only when this transform's own local pose or parent changes.
    uint64_t LocalVersion() const { return localVersion_; }
    // A counter raised on every change of any transform; lets physics skip syncing when nothing moved.
    static uint64_t GlobalVersion() { return globalVersion_; }

    // Engine use.
    void DetachAll();

private:
    void MarkDirty();
    Vector3 localPosition_{0, 0, 0};
    // The first number is w, which makes this the identity rotation.
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
    // Plain pointers: these links own neither the parent nor the children.
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    // Mutable, so that const accessors can refill the caches.
    mutable Matrix4 world_{1.0f};
    mutable Matrix4 inverseWorld_{1.0f};
    mutable bool dirty_ = true;
    mutable bool inverseDirty_ = true;
    uint64_t version_ = 1;
    uint64_t localVersion_ = 1;
    // One counter shared by all transforms, unlike the two above.
    static inline uint64_t globalVersion_ = 1;
};

}  // namespace platform
