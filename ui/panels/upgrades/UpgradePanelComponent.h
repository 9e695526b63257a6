#pragma once
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Resources.h"
#include "progression/UpgradeType.h"
#include "ui/panels/base/CanvasGroupPanel.h"
#include "ui/sound/SoundEventConfig.h"

#include <map>

class AdsProceedButton;
class MoneyInfoBlock;
class UpgradeComponent;
namespace platform {
class Button;
class Text;
class Transform;
}  // namespace platform

// The upgrade panel the level opens: one card per upgrade, made when it first opens, and a button that pays money
// for a rewarded advertisement and then cools down for a while.
class UpgradePanelComponent : public CanvasGroupPanel {
public:
    platform::Ref<platform::Text> titleText;
    platform::Ref<platform::Text> delayText;
    platform::Template* componentPrefab = nullptr;
    platform::Ref<platform::Transform> content;
    platform::Ref<platform::Button> adsButton;
    platform::Ref<platform::Button> exitButton;
    SoundEventConfig* openingConfig = nullptr;

    template <class V>
    void Fields(V& v) {
        CanvasGroupPanel::Fields(v);
        v("titleText", titleText);
        v("delayText", delayText);
        v("componentPrefab", componentPrefab);
        v("content", content);
        v("adsButton", adsButton);
        v("exitButton", exitButton);
        v("openingConfig", openingConfig);
    }

    void Awake() override;
    void Update() override;
    void Activate() override;
    void Show() override;
    void Hide() override;

    void RebuildVisual();
    // With money: buys when the money suffices. Without: watches the upgrade advertisement, which raises the level
    // for free when it was watched to its end.
    void DoUpgrade(::UpgradeType type, bool withMoney);
    void OnRewardGetted(bool state);
    // The gems button: money for a rewarded advertisement.
    void GetGems();
    void OnGetGems(bool state);
    void UpdateTimer(float remaining);
    void ShowInsufficientFunds();

    // Minutes and seconds as "MM:SS", each truncated.
    static std::string TimerText(float remaining);
    // The coins that fly for a gems reward: a tenth of it, between 5 and 20.
    static int GemsCoins(int bonus);

    bool IsInitialized() const { return isInitialized; }
    int AdsBonus() const { return adsBonus; }
    float AdsDelay() const { return adsDelay; }
    UpgradeComponent* Card(::UpgradeType type) const;

private:
    void Initialize();

    platform::Ref<AdsProceedButton> adsProceedButton;
    bool isInitialized = false;
    platform::Ref<MoneyInfoBlock> moneyBlock;
    std::map<::UpgradeType, platform::Ref<UpgradeComponent>> buttonsDictionary;
    ::UpgradeType lastUpgradeType = ::UpgradeType::Speed;
    int adsBonus = 0;
    float adsShowedTime = -1;
    float adsDelay = 0;
    platform::Subscription exitClicked_;
    platform::Subscription gemsClicked_;
};
