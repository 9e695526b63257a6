#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Resources.h"
#include "world/boosts/AdsPanelListener.h"

class AdsItemPanel;
class CharacterAspectsController;
class EnchantedToolsAspectConfig;
class RewardedFlowingUIElement;
namespace platform {
class Collider;
class SphereCollider;
}  // namespace platform

// The spinning enchanted-tools offer that drops beside the player: the first touch in its life opens the boost
// popup, later touches show a world button; either way a watched advertisement grants the boost.
class EnchantedToolsOfferObject : public platform::Component {
public:
    static constexpr float TRIGGER_RADIUS = 3;
    static constexpr float SPIN_DEGREES_PER_SECOND = 45;

    float delayToShowPopup = 1;
    platform::Ref<platform::SphereCollider> selfCollider;
    platform::Template* flowingPrefab = nullptr;

    template <class V>
    void Fields(V& v) {
        v("delayToShowPopup", delayToShowPopup);
        v("selfCollider", selfCollider);
        v("flowingPrefab", flowingPrefab);
    }

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(platform::Collider* other) override;
    void OnTriggerExit(platform::Collider* other) override;
    void OnDestroy() override;

    void Activate(EnchantedToolsAspectConfig* newConfig);
    // Shrinks away and switches its world button off.
    void Deactivate();
    // The world button's advertisement was watched.
    void OnPressed();
    // The popup granted the boost.
    void OnTaken();
    void OnStartHide();

    bool IsCollectable() const { return isActive; }
    // On the ground: landing or collectable, not leaving.
    bool IsShown() const { return shown; }
    float LifeTime() const { return lifeTime; }
    bool IsFirstShow() const { return isFirstShow; }
    RewardedFlowingUIElement* FlowingUIElement() const { return flowingUIElement.Get(); }

private:
    EnchantedToolsAspectConfig* config = nullptr;
    bool isActive = false;
    bool shown = false;
    float nextDelayToShowPopup = 0;
    float lifeTime = 0;
    bool isFirstShow = true;
    platform::Ref<RewardedFlowingUIElement> flowingUIElement;
    platform::Ref<AdsItemPanel> adsPanel;
    platform::Ref<CharacterAspectsController> aspectsContainer;
    AdsPanelListener panelListener;
};
