/*
 * Keeps interface widgets over world targets and moves them aside so that they don't cover the
 * player or each other. Callers add and remove widgets; an engine system calls FollowTargets on
 * each enabled panel after the late update. That pass gathers the area to keep free, drops dead
 * entries, groups the visible widgets by target, finds one move for each group and eases the
 * widgets towards it. Rectangles and moves are in the local units of the panel's own rectangle.
 * The panel owns the widgets it tracks and gives each back the way it was obtained, to the pool or
 * by destroying it.
 */
#include "ui/widgets/UiObjectInfosPanel.h"

#include "frame/pool/ObjectsPool.h"
#include "frame/states/InGameContext.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIExtensions.h"
#include "ui/widgets/IAnchoredWidget.h"
#include "ui/widgets/IPlayerUnit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

BLOCKYARD_REGISTER(UiObjectInfosPanel);

using namespace platform;

namespace {

// Places the widgets of every enabled panel after the camera rig, before the interface lays out.
class InfosPanelsSystem : public EngineSystem {
public:
    void OnAfterLateUpdate() override {
        // The pass runs over a copy, so a panel enabled or disabled meanwhile can change panels_
        // without breaking the loop.
        std::vector<Ref<UiObjectInfosPanel>> panels(panels_.begin(), panels_.end());
        for (auto& panel : panels)
            if (panel) panel->FollowTargets();
    }
    SystemOrder Order() const override { return SystemOrder::AnchoredWidgets; }

    void Add(UiObjectInfosPanel* p) { panels_.emplace_back(p); }
    void Remove(UiObjectInfosPanel* p) {
        // References to panels that no longer exist are dropped along with the one asked for.
        std::erase_if(panels_, [p](const Ref<UiObjectInfosPanel>& r) { return !r || r.Get() == p; });
    }

private:
    std::vector<Ref<UiObjectInfosPanel>> panels_;
};

constexpr float BODY_HEIGHT = 2.0f;       // the player's height over his feet, metres
constexpr float BODY_WIDTH_SHARE = 0.6f;  // his width on screen against his height
constexpr float ASIDE_RATE = 14.0f;       // how fast a widget eases to its lifted place, per second
constexpr float ASIDE_GAP = 8.0f;         // layer units between a moved widget and what it keeps clear of
// Added as a cost rather than used as a ban, so a widget with no free place on the layer still
// gets a move.
constexpr float OFF_AREA_COST = 1e5f;     // a move off the layer comes after every move within it

UiRect Union(const UiRect& a, const UiRect& b) {
    const float x = std::min(a.xMin(), b.xMin()), y = std::min(a.yMin(), b.yMin());
    return {x, y, std::max(a.xMax(), b.xMax()) - x, std::max(a.yMax(), b.yMax()) - y};
}

// Touching edges don't count as overlap: spans 0 to 10 and 10 to 20 are clear of each other.
bool Overlap(const UiRect& a, const UiRect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

bool Inside(const UiRect& r, const UiRect& area) {
    return r.xMin() >= area.xMin() && r.xMax() <= area.xMax() && r.yMin() >= area.yMin() && r.yMax() <= area.yMax();
}

// The root counts as under itself; a null root matches nothing, so without a player this is false
// for every target.
bool Under(Transform* t, Transform* root) {
    for (; t; t = t->parent())
        if (t == root) return true;
    return false;
}

}  // namespace

void UiObjectInfosPanel::Awake() {
    // Lets other code reach the panel through InGameContext::Find; OnDestroy takes the entry out
    // again.
    InGameContext::Enter<UiObjectInfosPanel>(this);
    rectTransform = GetComponent<RectTransform>();
}

void UiObjectInfosPanel::OnEnable() {
    Engine::Current().GetOrAddSystem<InfosPanelsSystem>().Add(this);
}

void UiObjectInfosPanel::OnDisable() {
    // Uses the lookups that may return null, so disabling a panel creates neither an engine nor a
    // system.
    if (Engine* engine = Engine::CurrentOrNull())
        if (auto* system = engine->GetSystem<InfosPanelsSystem>()) system->Remove(this);
}

GameObject* UiObjectInfosPanel::AddElement(Template* elementPrefab, Transform* targetTransform, bool overlayJoystick,
                                           const Vector3& worldOffset) {
    return Add(elementPrefab, targetTransform, overlayJoystick, worldOffset, false);
}

GameObject* UiObjectInfosPanel::AddPooledElement(Template* elementPrefab, Transform* targetTransform,
                                                 bool overlayJoystick, const Vector3& worldOffset) {
    return Add(elementPrefab, targetTransform, overlayJoystick, worldOffset, true);
}

GameObject* UiObjectInfosPanel::Add(Template* elementPrefab, Transform* targetTransform, bool overlayJoystick,
                                    const Vector3& worldOffset, bool pooled) {
    if (!elementPrefab) {
        Log::Error("UiObjectInfosPanel: no widget template to add");
        return nullptr;
    }
    // Without a joystick overlay the request falls back to the panel itself.
    Transform* parent = overlayJoystick && joystickOverlayTransform ? joystickOverlayTransform.Get() : transform();
    GameObject* instance = pooled ? ObjectsPool::Pop(elementPrefab, parent) : Instantiate(elementPrefab, parent);
    if (!instance) return nullptr;
    elements.push_back({instance, instance->GetComponent<RectTransform>(), targetTransform, worldOffset, pooled});
    return instance;
}

void UiObjectInfosPanel::Release(const TrackedElements& entry) {
    if (!entry.Element) return;
    // The flag has to match how Add obtained the widget: popped ones go back to the pool,
    // instantiated ones are destroyed.
    if (entry.Pooled)
        ObjectsPool::Push(entry.Element.Get());
    else
        Destroy(entry.Element.Get());
}

void UiObjectInfosPanel::RemoveElement(GameObject* element) {
    if (!element) return;
    // Entries are copied out before erasing, so a widget tracked under several targets loses all
    // its entries but is released once.
    std::vector<TrackedElements> removed;
    std::erase_if(elements, [&](const TrackedElements& e) {
        if (e.Element.Get() != element) return false;
        removed.push_back(e);
        return true;
    });
    if (!removed.empty()) Release(removed.front());
}

// Holds for the next FollowTargets only, so a caller that needs the space for longer has to ask
// every frame. The centre is a world point but the size is in layer units: 100 by 40 around local
// (200, 50) starts at (150, 30).
void UiObjectInfosPanel::KeepClearOf(const Vector3& worldCenter, const Vector2& size) {
    if (!rectTransform) return;
    const Vector2 at = UIExtensions::WorldToLocalPointInRectangle(rectTransform.Get(), worldCenter);
    keptClear.push_back({at.x - size.x * 0.5f, at.y - size.y * 0.5f, size.x, size.y});
}

std::optional<UiRect> UiObjectInfosPanel::PlayerArea() const {
    auto* player = InGameContext::Find<IPlayerUnit>();
    Transform* at = player ? player->GetTransform() : nullptr;
    if (!at || !rectTransform) return std::nullopt;
    const Vector2 feet = UIExtensions::WorldToLocalPointInRectangle(rectTransform.Get(), at->position());
    // Projecting a second point above the feet makes the rectangle follow the player's size on
    // screen as the camera moves.
    const Vector2 head =
        UIExtensions::WorldToLocalPointInRectangle(rectTransform.Get(), at->position() + Vector3(0, BODY_HEIGHT, 0));
    const float height = std::abs(head.y - feet.y);
    const float width = height * BODY_WIDTH_SHARE;
    // Feet at (0, -100) and head at (0, 0) give height 100 and width 60, so the rectangle spans x
    // -30 to 30 and y -100 to 0.
    return UiRect((feet.x + head.x) * 0.5f - width * 0.5f, std::min(feet.y, head.y), width, height);
}

// Tries every pairing of the offered x and y moves and returns the cheapest that clears all taken
// rectangles. Some pair always qualifies, since passing the side farthest to the right clears
// everything, though perhaps off the layer.
Vector2 UiObjectInfosPanel::ClearMove(const UiRect& box, const std::vector<UiRect>& taken, const Vector2& current,
                                      const UiRect& area) {
    const auto clear = [&](const UiRect& r) {
        return std::none_of(taken.begin(), taken.end(), [&](const UiRect& other) { return Overlap(r, other); });
    };
    // A box that is already clear stays at its anchor, even when it lies partly off the layer.
    if (clear(box)) return Vector2(0);
    // Each rectangle offers a move past one of its sides; a move may pass one on each axis.
    std::vector<float> xs{0}, ys{0};
    for (const UiRect& other : taken) {
        // For a box spanning x 0 to 100 and y 0 to 20, and another spanning x 40 to 60 and y 10 to
        // 30, the moves are -68 or 68 across, 38 up or 18 down.
        xs.push_back(other.xMin() - ASIDE_GAP - box.xMax());
        xs.push_back(other.xMax() + ASIDE_GAP - box.xMin());
        ys.push_back(other.yMax() + ASIDE_GAP - box.yMin());
        ys.push_back(other.yMin() - ASIDE_GAP - box.yMax());
    }
    Vector2 best(0);
    float bestCost = -1;
    for (float x : xs)
        for (float y : ys) {
            // The distance from the current move is part of the cost, which stops a widget
            // flickering between two near-equal places. From rest, 40 up costs 40 + 10 = 50 and 28
            // down costs 42 + 7 = 49, so down wins. Once it sits 40 up, staying costs 40 and going
            // down 42 + 17 = 59.
            const Vector2 move(x, y);
            UiRect moved = box;
            moved.x += x;
            moved.y += y;
            if (!clear(moved)) continue;
            // Up is the first way out: a widget under the player's feet reads worse than one over his head.
            float cost = std::abs(x) + std::abs(y) * (y > 0 ? 1.0f : 1.5f) + glm::length(move - current) * 0.25f;
            if (!Inside(moved, area)) cost += OFF_AREA_COST;
            // A negative bestCost means no move was accepted yet; real costs are never below zero.
            // On a tie the earlier candidate stays.
            if (bestCost < 0 || cost < bestCost) {
                bestCost = cost;
                best = move;
            }
        }
    return best;
}

void UiObjectInfosPanel::FollowTargets() {
    clearArea = PlayerArea();
    // Everything merges into one bounding rectangle, so the space between the player and a
    // requested area is kept free too.
    for (const UiRect& rect : keptClear)
        clearArea = clearArea ? Union(*clearArea, rect) : rect;
    keptClear.clear();
    auto* player = InGameContext::Find<IPlayerUnit>();
    Transform* playerTransform = player ? player->GetTransform() : nullptr;
    // Has to come before the passes below, which use Target and Element without testing them.
    std::erase_if(elements, [](const TrackedElements& entry) {
        if (entry.Target && entry.Element) return false;
        Release(entry);
        return true;
    });
    // The widgets of one target move together, keeping their own layout; the targets are placed in the order they
    // were first added, each clear of the player and of those placed before. Pooled widgets (the health bars of a
    // crowd, moving with their units) keep clear of the player only, by their own rectangle.
    struct Group {
        UiRect box;
        Vector2 current{0};
        bool pooled = false;
        Vector2 move{0};
    };
    // Each widget's place over its target, found once for both passes below.
    anchors.clear();
    // Anchors are matched to elements by index, so the list must not change until the last loop is
    // done.
    for (const TrackedElements& entry : elements)
        anchors.push_back(Anchor(entry));
    std::vector<Transform*> order;
    std::unordered_map<Transform*, Group> groups;
    for (size_t i = 0; i < elements.size(); ++i) {
        const TrackedElements& entry = elements[i];
        // A widget attached to the player would forever be pushed away from his own area, so it
        // takes no part in the placing.
        if (!entry.ElementRectTransform || !entry.Element->activeSelf() || Under(entry.Target.Get(), playerTransform))
            continue;
        // A fully faded widget takes no room, although its object is still active.
        if (auto* group = entry.Element->GetComponent<CanvasGroup>(); group && group->alpha() <= 0) continue;
        std::optional<UiRect> drawn = entry.Pooled ? std::optional(Scaled(entry)) : Drawn(entry);
        if (!drawn) continue;
        UiRect own = *drawn;
        const Vector2 at = anchors[i];
        own.x += at.x;
        own.y += at.y;
        // The first visible widget of a target sets the group's current move and pooled flag;
        // later ones only enlarge the box. The separate order list is needed because the map keeps
        // no insertion order.
        auto [group, added] = groups.try_emplace(entry.Target.Get(), Group{own, entry.Aside, entry.Pooled});
        if (added)
            order.push_back(entry.Target.Get());
        else
            group->second.box = Union(group->second.box, own);
    }
    std::vector<UiRect> taken;
    if (clearArea) taken.push_back(*clearArea);
    const UiRect area = rectTransform ? rectTransform->rect() : UiRect();
    // Copied before the loop starts adding placed groups to taken.
    const std::vector<UiRect> playerOnly(taken);
    for (Transform* target : order) {
        Group& group = groups[target];
        group.move = ClearMove(group.box, group.pooled ? playerOnly : taken, group.current, area);
        // Pooled groups are not added to taken either, so other widgets don't make way for them.
        if (group.pooled) continue;
        UiRect placed = group.box;
        placed.x += group.move.x;
        placed.y += group.move.y;
        taken.push_back(placed);
    }
    // At 60 frames a second a widget covers about 23% of the remaining way each frame. The cap
    // makes a frame longer than 1/14 s land on the goal instead of overshooting it.
    const float ease = std::min(1.0f, Time::deltaTime() * ASIDE_RATE);
    for (size_t i = 0; i < elements.size(); ++i) {
        TrackedElements& entry = elements[i];
        Vector2 local = anchors[i];
        const auto group = groups.find(entry.Target.Get());
        // Widgets whose target has no group ease back to their anchor. A hidden widget whose
        // target has a visible one shares that group's move, so it's already in place when it
        // appears.
        const Vector2 move = group == groups.end() ? Vector2(0) : group->second.move;
        // Only the sideways part is eased; the anchor is applied in full, so the widget doesn't
        // lag behind a moving target.
        entry.Aside += (move - entry.Aside) * ease;
        local += entry.Aside;
        entry.Element->transform()->SetLocalPosition(Vector3(local, 0));
        if (auto* widget = entry.Element->GetComponent<IAnchoredWidget>(); widget && rectTransform)
            widget->OnPlaced(rectTransform->rect());
    }
}

// The cheaper measure for pooled widgets: their own rectangle and scale, without visiting any
// children.
UiRect UiObjectInfosPanel::Scaled(const TrackedElements& entry) {
    const UiRect own = entry.ElementRectTransform->rect();
    const Vector3 scale = entry.Element->transform()->localScale();
    return {own.x * scale.x, own.y * scale.y, own.width * scale.x, own.height * scale.y};
}

std::optional<UiRect> UiObjectInfosPanel::Drawn(const TrackedElements& entry) {
    // Where its pictures and texts were laid out, about its own place, in the layer's units.
    Transform* root = entry.Element->transform();
    const Vector3 scale = root->localScale();
    std::optional<UiRect> drawn;
    for (Graphic* graphic : entry.Element->GetComponentsInChildren<Graphic>()) {
        auto* rect = graphic->GetComponent<RectTransform>();
        if (!rect || !graphic->enabled()) continue;
        const UiRect r = rect->rect();
        Vector2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
        // All four corners are needed, because a rotated graphic may have its extremes at any of
        // them.
        for (const Vector2& corner : {r.min(), r.max(), Vector2(r.xMin(), r.yMax()), Vector2(r.xMax(), r.yMin())}) {
            const Vector3 world = rect->transform()->TransformPoint(Vector3(corner, 0));
            // The inverse transform removes the root's own scale, so it is multiplied back in to
            // get the size seen on the layer.
            const Vector2 local = Vector2(root->InverseTransformPoint(world)) * Vector2(scale);
            lo = glm::min(lo, local);
            hi = glm::max(hi, local);
        }
        const UiRect box(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
        drawn = drawn ? Union(*drawn, box) : box;
    }
    // Empty when no enabled graphic was found; the caller then leaves the widget out of the
    // placing.
    return drawn;
}

Vector2 UiObjectInfosPanel::Anchor(const TrackedElements& entry) const {
    return UIExtensions::WorldToLocalPointInRectangle(rectTransform.Get(),
                                                      entry.Target->position() + entry.WorldOffset);
}

void UiObjectInfosPanel::OnDestroy() {
    InGameContext::Leave<UiObjectInfosPanel>(this);
}
