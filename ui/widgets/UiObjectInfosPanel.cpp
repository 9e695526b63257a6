#include "ui/widgets/UiObjectInfosPanel.h"

#include "frame/pool/ObjectsPool.h"
#include "frame/states/InGameContext.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIExtensions.h"
#include "ui/widgets/IAnchoredWidget.h"

#include <algorithm>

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

void UiObjectInfosPanel::FollowTargets() {
    for (size_t i = 0; i < elements.size();) {
        TrackedElements& entry = elements[i];
        if (!entry.Target || !entry.Element) {
            Release(entry);
            elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        Vector2 local = UIExtensions::WorldToLocalPointInRectangle(rectTransform.Get(),
                                                                   entry.Target->position() + entry.WorldOffset);
        entry.Element->transform()->SetLocalPosition(Vector3(local, 0));
        if (auto* widget = entry.Element->GetComponent<IAnchoredWidget>(); widget && rectTransform)
            widget->OnPlaced(rectTransform->rect());
        ++i;
    }
}

void UiObjectInfosPanel::OnDestroy() {
    InGameContext::Leave<UiObjectInfosPanel>(this);
}
