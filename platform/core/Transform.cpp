/*
 * Keeps a tree of local positions, rotations and scales, and derives world values from it on
 * demand. Setters store a local value and call MarkDirty, which invalidates the whole subtree; the
 * matrix getters rebuild their caches at the next read, going up through the parents. World
 * setters convert into the parent's space and end in the local ones.
 */
#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"

#include <algorithm>

namespace platform {
namespace {

// Children are mostly taken off the end (pools, rebuilt piles): search from the back.
void RemoveChild(std::vector<Transform*>& children, Transform* child) {
    // Reverse iterators sit one past their element, so next(it).base() is the forward iterator to
    // the child itself. The order of the others is kept, and a child that isn't there is ignored.
    auto it = std::find(children.rbegin(), children.rend(), child);
    if (it != children.rend()) children.erase(std::next(it).base());
}

}  // namespace

void Transform::MarkDirty() {
    dirty_ = true;
    inverseDirty_ = true;
    ++version_;
    ++globalVersion_;
    // Goes down even when already dirty, so each change also raises the version of every
    // descendant.
    for (Transform* c : children_)
        c->MarkDirty();
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    ++localVersion_;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation_ = glm::normalize(q);
    ++localVersion_;
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    ++localVersion_;
    MarkDirty();
}

const Matrix4& Transform::localToWorldMatrix() const {
    if (dirty_) {
        // Scale applies first, then rotation, then translation. Const readers write these caches
        // too.
        Matrix4 local = glm::translate(Matrix4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                        glm::scale(Matrix4(1.0f), localScale_);
        world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        dirty_ = false;
    }
    return world_;
}

const Matrix4& Transform::worldToLocalMatrix() const {
    if (inverseDirty_) {
        inverseWorld_ = glm::inverse(localToWorldMatrix());
        inverseDirty_ = false;
    }
    return inverseWorld_;
}

void Transform::SetPosition(const Vector3& p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    // Built from the quaternions rather than the matrix, which also carries scale.
    return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::lossyScale() const {
    // A product per axis, so the skew from a rotated child under an unevenly scaled parent is not
    // represented.
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    // The 1 lets translation apply; the vector versions below pass 0 to leave it out.
    return Vector3(localToWorldMatrix() * Vector4(p, 1));
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Vector3(worldToLocalMatrix() * Vector4(p, 1));
}

Vector3 Transform::TransformVector(const Vector3& v) const {
    return Vector3(localToWorldMatrix() * Vector4(v, 0));
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    return Vector3(worldToLocalMatrix() * Vector4(v, 0));
}

void Transform::Rotate(const Vector3& e) {
    // Multiplying on the right turns about the transform's own axes.
    SetLocalRotation(localRotation_ * Euler(e));
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
    Vector3 d = target - position();
    // A target at the transform's own position gives no direction, so the rotation stays as it is.
    if (glm::length(d) < 1e-9f) return;
    SetRotation(LookRotation(d, up));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    if (parent && parent->IsChildOf(this)) return;  // would make a cycle
    // The world pose is read while the old parent is still linked; afterwards it could not be
    // recovered.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    if (parent_) RemoveChild(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        // Writes the fields directly, so the subtree is marked dirty once, below. World scale 2
        // under a parent of scale 4 becomes 0.5; an axis where the parent's scale is 0 keeps the
        // world value, to avoid dividing by zero.
        localPosition_ = parent_ ? parent_->InverseTransformPoint(wp) : wp;
        localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * wr) : wr;
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3(1);
        localScale_ =
            Vector3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z);
    }
    ++localVersion_;
    MarkDirty();
    GameObject* go = gameObject();
    if (go) {
        // The object follows its new parent's scene; detaching to no parent leaves it in its
        // current one.
        if (parent_ && parent_->gameObject()->scene() != go->scene()) go->SetScene(parent_->gameObject()->scene());
        go->RefreshActive();
    }
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return t;
}

Transform* Transform::Find(std::string_view name) const {
    size_t slash = name.find('/');
    std::string_view head = name.substr(0, slash);
    for (Transform* c : children_) {
        if (c->gameObject()->Name() != head) continue;
        if (slash == std::string_view::npos) return c;
        // A failed descent goes on to the next sibling: for "A/B" with two children named A, the
        // second is searched if the first has no B.
        if (Transform* t = c->Find(name.substr(slash + 1))) return t;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& v = parent_->children_;
    RemoveChild(v, this);
    // The index counts after removal: in A, B, C, moving A to 1 gives B, A, C.
    index = std::clamp(index, 0, static_cast<int>(v.size()));
    v.insert(v.begin() + index, this);
    // Sibling order doesn't affect matrices, so nothing is marked dirty.
    ++version_;
}

void Transform::SetAsLastSibling() {
    // One past the last valid index once this child is taken out; the clamp brings it back to the
    // end.
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

// Cuts the links on both sides only; unlike SetParent, it leaves cached matrices, scenes and
// active states alone.
void Transform::DetachAll() {
    if (parent_) RemoveChild(parent_->children_, this);
    parent_ = nullptr;
    for (Transform* c : children_)
        c->parent_ = nullptr;
    children_.clear();
}

}  // namespace platform
