#pragma once
#include "platform/core/Resources.h"
#include "progression/RewardedController.h"
#include "ui/widgets/TicketsUIElementBase.h"

#include <functional>
#include <string>

namespace platform {
class Text;
class Transform;
}  // namespace platform

// A world button that offers its owner's reward for a rewarded advertisement and calls the owner back once the
// advertisement was watched.
class RewardedFlowingUIElement : public TicketsUIElementBase {
public:
    using RewardType = RewardedController::RewardType;

    platform::Ref<platform::CanvasGroup> selfGroup;
    platform::Ref<platform::Text> descriptionText;

    template <class V>
    void Fields(V& v) {
        TicketsUIElementBase::Fields(v);
        v("selfGroup", selfGroup);
        v("descriptionText", descriptionText);
    }

    // A button from the template over the target, through the scene's widget layer; none without either.
    static RewardedFlowingUIElement* Create(platform::Template* prefab, platform::Transform* target);

    void Initialize(const std::string& name, RewardType type, std::function<void()> completed);
    void Show();
    // Fades out, then switches off.
    void Hide();
    // Hide, when it is shown.
    void HideIfShown();
    // Off at once.
    void Deactivate();
    // The button: the advertisement when one is ready, else the not-ready hint.
    void OnPressReward();
    void OnAdsShowed(bool state) override;

    RewardType GetRewardType() const { return rewardType; }

private:
    std::function<void()> onCompleted;
    RewardType rewardType = RewardType::EnchantedTool;
};
