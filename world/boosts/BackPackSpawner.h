#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Resources.h"
#include "world/boosts/AdsPanelListener.h"

class AdsItemPanel;
class BackpackAspectConfig;
class BaseAspect;
class CharacterAspectsController;
class RewardedFlowingUIElement;
namespace platform {
class Animator;
class Collider;
class SphereCollider;
class Transform;
}  // namespace platform

// The bigger-backpack offer placed in the level: it shows itself after timeToAppear seconds; the first touch of
// each showing opens the boost popup, later touches a world button. Once the boost is won it comes back when a
// boost of that length would have run out, or never in the level for an endless boost.
class BackPackSpawner : public platform::Component {
public:
    static constexpr float TRIGGER_RADIUS = 3;

    BackpackAspectConfig* config = nullptr;
    platform::Ref<platform::SphereCollider> selfCollider;
    float timeToAppear = 30;
    platform::Ref<platform::Transform> visualTransform;
    platform::Ref<platform::Animator> selfAnimator;
    // Offers only while the level's last quest chain is current; a level without quests is always on it.
    bool useOnlyOnLastChain = false;
    platform::Template* flowingPrefab = nullptr;

    template <class V>
    void Fields(V& v) {
        v("config", config);
        v("selfCollider", selfCollider);
        v("timeToAppear", timeToAppear);
        v("visualTransform", visualTransform);
        v("selfAnimator", selfAnimator);
        v("useOnlyOnLastChain", useOnlyOnLastChain);
        v("flowingPrefab", flowingPrefab);
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(platform::Collider* other) override;
    void OnTriggerExit(platform::Collider* other) override;

    void Deactivate();
    // The world button's advertisement was watched.
    void OnPressed();
    void OnTaken();
    void OnStartHide();
    void OnAspectAdded(BaseAspect* aspect);

    bool IsShown() const { return isActive; }
    float TimeToAppear() const { return timeToAppear; }
    RewardedFlowingUIElement* FlowingUIElement() const { return flowingUIElement.Get(); }

private:
    void SetModelShown(bool shown);

    bool isActive = false;
    bool firstTrigger = true;
    bool inert = true;
    platform::Ref<CharacterAspectsController> aspectsContainer;
    platform::Ref<AdsItemPanel> adsPanel;
    platform::Ref<RewardedFlowingUIElement> flowingUIElement;
    platform::Subscription aspectSubscription;
    AdsPanelListener panelListener;
};
