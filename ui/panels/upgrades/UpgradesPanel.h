#pragma once
#include "platform/core/Object.h"
#include "platform/core/Resources.h"
#include "progression/UpgradeType.h"
#include "ui/panels/base/CanvasGroupPanel.h"
#include "ui/sound/SoundEventConfig.h"

#include <map>
#include <vector>

class CardArrows;
class MoneyInfoBlock;
class UpgradeButton;
namespace platform {
class Animator;
class Text;
class Transform;
}  // namespace platform

// The fixed-layout upgrade panel: the designers place one card per upgrade; it opens from the HUD.
class UpgradesPanel : public CanvasGroupPanel {
public:
    platform::Ref<platform::Text> moneyText;
    std::vector<platform::Ref<UpgradeButton>> buttons;
    platform::Ref<platform::Animator> rewardNotReadyAnimator;
    platform::Ref<platform::Animator> foundsAnimator;
    platform::Ref<platform::Text> foundsText;
    SoundEventConfig* openingConfig = nullptr;
    platform::Template* arrowPrefab = nullptr;
    platform::Ref<platform::Transform> arrowsParentTransform;

    template <class V>
    void Fields(V& v) {
        CanvasGroupPanel::Fields(v);
        v("moneyText", moneyText);
        v("buttons", buttons);
        v("rewardNotReadyAnimator", rewardNotReadyAnimator);
        v("foundsAnimator", foundsAnimator);
        v("foundsText", foundsText);
        v("openingConfig", openingConfig);
        v("arrowPrefab", arrowPrefab);
        v("arrowsParentTransform", arrowsParentTransform);
    }

    void Activate() override;
    void Show() override;
    // While open, the panel holds the screen: no offer's popup opens over it.
    void OnEnable() override;
    void OnDisable() override;
    // A HUD button opens and closes it.
    void Toggle();

    void RebuildVisual();
    void DoUpgrade(::UpgradeType type, bool withMoney);
    void OnRewardGetted(bool state);
    // The insufficient-funds panel over this one, which stays open.
    void ShowInsuffiendFounds();
    void ShowMaxLevelReached();
    CardArrows* GetArrow();

    UpgradeButton* Button(::UpgradeType type) const;

private:
    void Initialize();
    void PlayHint(platform::Animator* animator, platform::Component* fallback);

    bool isInitialized = false;
    platform::Ref<MoneyInfoBlock> moneyBlock;
    std::map<::UpgradeType, platform::Ref<UpgradeButton>> buttonsDictionary;
    ::UpgradeType lastUpgradeType = ::UpgradeType::Speed;
    std::vector<platform::Ref<CardArrows>> arrowsList;
};
