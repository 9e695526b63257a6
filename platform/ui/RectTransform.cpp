/*
 * Computes rectangles from anchors, pivot, sizeDelta and the parent's size, and keeps the anchored
 * position and the Transform's local position in step. appliedVersion_ holds the Transform version
 * last written or read here; a different version means something else moved the Transform, and its
 * position is read back before use. Setters therefore sync first, change their values and then
 * apply the layout.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/ui/Canvas.h"

namespace platform {

BLOCKYARD_REGISTER(RectTransform);

void RectTransform::Awake() {
    ApplyLayout();
}

RectTransform* RectTransform::ParentRect() const {
    Transform* p = transform()->parent();
    return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::RootCanvas() const {
    Canvas* found = nullptr;
    // The walk does not stop at the first match, so the topmost Canvas wins.
    for (Transform* t = transform(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) found = c;
    return found;
}

Vector2 RectTransform::ParentSize() const {
    RectTransform* p = ParentRect();
    return p ? p->rect().size() : Vector2(0);
}

Vector2 RectTransform::ParentPivot() const {
    RectTransform* p = ParentRect();
    return p ? p->pivot : Vector2(0.5f);
}

// Asks the parent for its size, which asks its own parent in turn, so the cost grows with depth.
// RectIn skips that walk when the parent's size is known.
UiRect RectTransform::rect() {
    return RectIn(ParentSize());
}

UiRect RectTransform::RectIn(const Vector2& parentSize) const {
    // The origin is the pivot. In a parent 400 wide, anchors 0 to 1 and sizeDelta -20 give a width
    // of 380, and pivot 0.5 puts the left edge at -190.
    Vector2 size = (anchorMax - anchorMin) * parentSize + sizeDelta;
    return UiRect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y);
}

void RectTransform::SyncFromTransform() {
    // Version 0 means no layout has been applied yet, so the stored anchored position must not be
    // replaced. Testing here also spares the walk up the parents.
    if (appliedVersion_ == 0 || transform()->LocalVersion() == appliedVersion_) return;
    SyncFromTransformIn(ParentSize(), ParentPivot());
}

void RectTransform::SyncFromTransformIn(const Vector2& ps, const Vector2& pp) {
    if (appliedVersion_ == 0 || transform()->LocalVersion() == appliedVersion_) return;
    // The Transform was moved from outside (a tween): read the anchored position back.
    Vector2 anchorRef = (anchorMin + (anchorMax - anchorMin) * pivot - pp) * ps;
    Vector3 lp = transform()->localPosition();
    anchoredPosition_ = Vector2(lp.x, lp.y) - anchorRef;
    // Read once: a position set after this (a layout's) is not read back over until the next outside move.
    appliedVersion_ = transform()->LocalVersion();
}

void RectTransform::ApplyLayout() {
    RectTransform* parent = ParentRect();
    ApplyLayoutIn(parent ? parent->rect().size() : Vector2(0), parent ? parent->pivot : Vector2(0.5f));
}

void RectTransform::ApplyLayoutIn(const Vector2& ps, const Vector2& pp) {
    // Takes in an outside move first; otherwise the write below would undo it.
    SyncFromTransformIn(ps, pp);
    // The anchor point relative to the parent's pivot. With a parent 400 wide, its pivot at 0.5
    // and both anchors at 1, this is 200, so an anchored position of -30 gives local x 170.
    Vector2 anchorRef = (anchorMin + (anchorMax - anchorMin) * pivot - pp) * ps;
    Vector2 lp = anchorRef + anchoredPosition_;
    Vector3 cur = transform()->localPosition();
    if (cur.x != lp.x || cur.y != lp.y) transform()->SetLocalPosition(Vector3(lp, cur.z));
    // Read after the write, or the layout's own change would look like an outside move.
    appliedVersion_ = transform()->LocalVersion();
}

Vector2 RectTransform::anchoredPosition() {
    SyncFromTransform();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(const Vector2& p) {
    // Marks any outside move as seen, so the sync inside ApplyLayout does not overwrite p.
    SyncFromTransform();
    anchoredPosition_ = p;
    ApplyLayout();
}

Vector2 RectTransform::offsetMin() {
    Vector2 ap = anchoredPosition();
    return ap - sizeDelta * pivot;
}

Vector2 RectTransform::offsetMax() {
    Vector2 ap = anchoredPosition();
    return ap + sizeDelta * (Vector2(1) - pivot);
}

void RectTransform::SetOffsetMin(const Vector2& v) {
    // Computed before sizeDelta changes, because offsetMin depends on it. With size 100, pivot 0.5
    // and position 0, moving the minimum from -50 to -30 gives size 80 and position 10, so the
    // maximum stays at 50.
    Vector2 offset = v - offsetMin();
    sizeDelta -= offset;
    SetAnchoredPosition(anchoredPosition() + offset * (Vector2(1) - pivot));
}

void RectTransform::SetOffsetMax(const Vector2& v) {
    Vector2 offset = v - offsetMax();
    sizeDelta += offset;
    // The position moves by the pivot's share of the growth, which keeps the minimum corner still.
    SetAnchoredPosition(anchoredPosition() + offset * pivot);
}

void RectTransform::Stretch() {
    anchorMin = Vector2(0);
    anchorMax = Vector2(1);
    sizeDelta = Vector2(0);
    SetAnchoredPosition(Vector2(0));
}

void RectTransform::SetSize(const Vector2& size) {
    Vector2 ps = ParentSize();
    // The inverse of RectIn: a width of 380 in a 400 wide parent with anchors 0 to 1 stores -20.
    sizeDelta = size - (anchorMax - anchorMin) * ps;
    ApplyLayout();
}

UiRect RectTransform::ScreenRect() {
    UiRect r = rect();
    Vector3 a = transform()->TransformPoint(Vector3(r.xMin(), r.yMin(), 0));
    Vector3 b = transform()->TransformPoint(Vector3(r.xMax(), r.yMax(), 0));
    // Sorting the corners keeps the size from going negative when the element is mirrored.
    Vector2 lo = glm::min(Vector2(a), Vector2(b));
    Vector2 hi = glm::max(Vector2(a), Vector2(b));
    return UiRect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
}

bool RectTransform::ContainsScreenPoint(const Vector2& screenPoint) {
    Vector2 local;
    if (!ScreenPointToLocalPoint(screenPoint, local)) return false;
    // The test is made in local space, so it also follows the element's rotation and scale.
    return rect().Contains(local);
}

bool RectTransform::ScreenPointToLocalPoint(const Vector2& screenPoint, Vector2& local) {
    Vector3 p = transform()->InverseTransformPoint(Vector3(screenPoint, 0));
    local = Vector2(p);
    return true;
}

}  // namespace platform
