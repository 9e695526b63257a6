#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Resources.h"
#include "world/boosts/AdsPanelListener.h"
#include "world/boosts/PigAnimal.h"

class AdsItemPanel;
class BaseAspect;
class CharacterAspectsController;
class RidingAnimalAspectConfig;
class RewardedFlowingUIElement;
namespace platform {
class Collider;
class SphereCollider;
class Transform;
}  // namespace platform

// The riding-animal offer: a pig that waits hidden at home, shows itself after a while, walks up to the player and
// opens the boost popup offering itself as a mount. Declined, it follows a little longer, walks home and rests
// there, where its world button gives the boost without the mount.
class RidingAnimalController : public platform::Component {
public:
    using PigState = PigAnimal::PigState;
    static constexpr float TRIGGER_RADIUS = 3;
    static constexpr float POPUP_RETRY_SECONDS = 3;

    RidingAnimalAspectConfig* config = nullptr;
    platform::Ref<PigAnimal> pigAnimal;
    float timeToAdditiveRun = 5;
    platform::Ref<platform::SphereCollider> selfCollider;
    platform::Template* ridePrefab = nullptr;

    template <class V>
    void Fields(V& v) {
        v("config", config);
        v("pigAnimal", pigAnimal);
        v("timeToAdditiveRun", timeToAdditiveRun);
        v("selfCollider", selfCollider);
        v("ridePrefab", ridePrefab);
    }

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(platform::Collider* other) override;
    void OnTriggerExit(platform::Collider* other) override;

    // The world button's advertisement was watched: the boost, without an owned mount.
    void Completed();
    void AddRidingAspect() { Completed(); }
    bool AbleShowAds() const;
    void OnTaken();
    void OnStartHide();
    void OnAspectAdded(BaseAspect* aspect);
    void OnAspectRemoved(BaseAspect* aspect);
    void OnArriveTarget();

    PigState ActiveState() const { return activeState; }
    RewardedFlowingUIElement* RideUIElement() const { return rideUIElement.Get(); }

private:
    static platform::Routine ShowPopupWhenAble(RidingAnimalController* self);
    bool PanelOpen() const;
    void ShowPig(float appearTime);

    platform::Ref<RewardedFlowingUIElement> rideUIElement;
    platform::Ref<AdsItemPanel> adsPanel;
    platform::Ref<CharacterAspectsController> aspectsContainer;
    platform::Ref<platform::Transform> characterTransform;
    float timeToAppear = 0;
    float additiveRunTime = 0;
    PigState activeState = PigState::Idle;
    bool stepping = false;
    AdsPanelListener panelListener;
    platform::Subscription addedSubscription;
    platform::Subscription removedSubscription;
    platform::Subscription arriveSubscription;
};
