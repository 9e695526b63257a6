#include "ui/widgets/UiObjectInfosPanel.h"

#include "frame/pool/ObjectsPool.h"
#include "frame/states/InGameContext.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIExtensions.h"
#include "ui/widgets/IAnchoredWidget.h"
#include "ui/widgets/IPlayerUnit.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

BLOCKYARD_REGISTER(UiObjectInfosPanel);

using namespace platform;

namespace {

// Places the widgets of every enabled panel after the camera rig, before the interface lays out.
class InfosPanelsSystem : public EngineSystem {
public:
    void OnAfterLateUpdate() override {
        std::vector<Ref<UiObjectInfosPanel>> panels(panels_.begin(), panels_.end());
        for (auto& panel : panels)
            if (panel) panel->FollowTargets();
    }
    SystemOrder Order() const override { return SystemOrder::AnchoredWidgets; }

    void Add(UiObjectInfosPanel* p) { panels_.emplace_back(p); }
    void Remove(UiObjectInfosPanel* p) {
        std::erase_if(panels_, [p](const Ref<UiObjectInfosPanel>& r) { return !r || r.Get() == p; });
    }

private:
    std::vector<Ref<UiObjectInfosPanel>> panels_;
};

constexpr float BODY_HEIGHT = 2.0f;       // the player's height over his feet, metres
constexpr float BODY_WIDTH_SHARE = 0.6f;  // his width on screen against his height
constexpr float ASIDE_RATE = 14.0f;       // how fast a widget eases to its lifted place, per second
constexpr float ASIDE_GAP = 8.0f;         // layer units between a lifted widget and what it keeps clear of

UiRect Union(const UiRect& a, const UiRect& b) {
    const float x = std::min(a.xMin(), b.xMin()), y = std::min(a.yMin(), b.yMin());
    return {x, y, std::max(a.xMax(), b.xMax()) - x, std::max(a.yMax(), b.yMax()) - y};
}

bool Overlap(const UiRect& a, const UiRect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

bool Under(Transform* t, Transform* root) {
    for (; t; t = t->parent())
        if (t == root) return true;
    return false;
}

}  // namespace

void UiObjectInfosPanel::Awake() {
    InGameContext::Enter<UiObjectInfosPanel>(this);
    rectTransform = GetComponent<RectTransform>();
}

void UiObjectInfosPanel::OnEnable() {
    Engine::Current().GetOrAddSystem<InfosPanelsSystem>().Add(this);
}

void UiObjectInfosPanel::OnDisable() {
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
    Transform* parent = overlayJoystick && joystickOverlayTransform ? joystickOverlayTransform.Get() : transform();
    GameObject* instance = pooled ? ObjectsPool::Pop(elementPrefab, parent) : Instantiate(elementPrefab, parent);
    if (!instance) return nullptr;
    elements.push_back({instance, instance->GetComponent<RectTransform>(), targetTransform, worldOffset, pooled});
    return instance;
}

void UiObjectInfosPanel::Release(const TrackedElements& entry) {
    if (!entry.Element) return;
    if (entry.Pooled)
        ObjectsPool::Push(entry.Element.Get());
    else
        Destroy(entry.Element.Get());
}

void UiObjectInfosPanel::RemoveElement(GameObject* element) {
    if (!element) return;
    std::vector<TrackedElements> removed;
    std::erase_if(elements, [&](const TrackedElements& e) {
        if (e.Element.Get() != element) return false;
        removed.push_back(e);
        return true;
    });
    if (!removed.empty()) Release(removed.front());
}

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
    const Vector2 head =
        UIExtensions::WorldToLocalPointInRectangle(rectTransform.Get(), at->position() + Vector3(0, BODY_HEIGHT, 0));
    const float height = std::abs(head.y - feet.y);
    const float width = height * BODY_WIDTH_SHARE;
    return UiRect((feet.x + head.x) * 0.5f - width * 0.5f, std::min(feet.y, head.y), width, height);
}

void UiObjectInfosPanel::FollowTargets() {
    clearArea = PlayerArea();
    for (const UiRect& rect : keptClear)
        clearArea = clearArea ? Union(*clearArea, rect) : rect;
    keptClear.clear();
    auto* player = InGameContext::Find<IPlayerUnit>();
    Transform* playerTransform = player ? player->GetTransform() : nullptr;
    std::erase_if(elements, [](const TrackedElements& entry) {
        if (entry.Target && entry.Element) return false;
        Release(entry);
        return true;
    });
    // Each widget's place over its target, found once for both passes below.
    anchors.clear();
    for (const TrackedElements& entry : elements)
        anchors.push_back(Anchor(entry));
    // The widgets of one target lift together, as far as the one that needs it most, keeping their own layout.
    std::unordered_map<Transform*, float> lifts;
    for (size_t i = 0; i < elements.size(); ++i) {
        const TrackedElements& entry = elements[i];
        float& lift = lifts[entry.Target.Get()];
        if (!clearArea || !entry.ElementRectTransform || !entry.Element->activeSelf() ||
            Under(entry.Target.Get(), playerTransform))
            continue;
        UiRect own = entry.ElementRectTransform->rect();
        const Vector2 at = anchors[i];
        own.x += at.x;
        own.y += at.y;
        if (Overlap(own, *clearArea)) lift = std::max(lift, clearArea->yMax() + ASIDE_GAP - own.yMin());
    }
    const float ease = std::min(1.0f, Time::deltaTime() * ASIDE_RATE);
    for (size_t i = 0; i < elements.size(); ++i) {
        TrackedElements& entry = elements[i];
        Vector2 local = anchors[i];
        entry.Aside += (lifts[entry.Target.Get()] - entry.Aside) * ease;
        local.y += entry.Aside;
        entry.Element->transform()->SetLocalPosition(Vector3(local, 0));
        if (auto* widget = entry.Element->GetComponent<IAnchoredWidget>(); widget && rectTransform)
            widget->OnPlaced(rectTransform->rect());
    }
}

Vector2 UiObjectInfosPanel::Anchor(const TrackedElements& entry) const {
    return UIExtensions::WorldToLocalPointInRectangle(rectTransform.Get(),
                                                      entry.Target->position() + entry.WorldOffset);
}

void UiObjectInfosPanel::OnDestroy() {
    InGameContext::Leave<UiObjectInfosPanel>(this);
}
