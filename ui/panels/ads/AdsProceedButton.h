#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "progression/RewardedController.h"

namespace platform {
class Animator;
}

// A button for a rewarded advertisement: the ready look ("Play", claimBlock) once the kit has an advertisement
// of its kind, the waiting look ("Idle", waitForAdsBlock) until then. Once ready it stays so until Activate.
class AdsProceedButton : public platform::Component {
public:
    using RewardType = RewardedController::RewardType;

    platform::Ref<platform::Animator> selfAnimator;
    platform::Ref<platform::GameObject> claimBlock;
    platform::Ref<platform::GameObject> waitForAdsBlock;
    RewardType rewardType = RewardType::EnchantedTool;
    bool isAdsReady = false;

    template <class V>
    void Fields(V& v) {
        v("selfAnimator", selfAnimator);
        v("claimBlock", claimBlock);
        v("waitForAdsBlock", waitForAdsBlock);
    }

    // Takes the kind, asks whether it is ready and applies the look.
    virtual void Activate(RewardType type);
    bool IsAdsReady() const;
    void Update() override;

protected:
    void ApplyLook();
};
