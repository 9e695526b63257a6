#pragma once
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Sprite.h"
#include "progression/UpgradeType.h"
#include "ui/haptics/VibrationEventConfig.h"
#include "ui/sound/SoundEventConfig.h"

#include <string>
#include <vector>

class AdsProceedButton;
class CharacterUpgradeElement;
class IBackPackView;
class IFarmView;
class IPlayerUnit;
class UpgradeCharacteristicsInfo;
class UpgradesPanel;
namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

// One card of the fixed-layout upgrade panel: it carries the pictures of every upgrade and is bound to one type
// when the panel first opens. MineExtraChance shows its levels as a row of pips.
class UpgradeButton : public platform::Component {
public:
    struct UpgradeButtonInfo {
        std::string UpgradeName;
        ::UpgradeType UpgradeType = ::UpgradeType::Speed;
        platform::Ref<platform::Image> UpgradeVisualObject;
        std::vector<platform::Sprite*> LevelsSprites;

        template <class V>
        void Fields(V& v) {
            v("UpgradeName", UpgradeName);
            v("UpgradeType", UpgradeType);
            v("UpgradeVisualObject", UpgradeVisualObject);
            v("LevelsSprites", LevelsSprites);
        }
    };

    platform::Ref<platform::Text> descriptionName;
    // The current amount; when set, the name line keeps the upgrade's name, so that cards whose amounts read alike
    // (two speeds, three slot counts) can be told apart.
    platform::Ref<platform::Text> amountText;
    platform::Ref<platform::Text> levelText;
    platform::Ref<platform::Text> priceText;
    std::vector<platform::Ref<platform::Text>> plusTexts;
    std::vector<UpgradeButtonInfo> upgradesInfos;
    platform::Ref<platform::Button> upgradeButton;
    platform::Ref<AdsProceedButton> adsButton;
    platform::Ref<platform::GameObject> levelsBlock;
    std::vector<platform::Ref<platform::Image>> levelsImages;
    platform::Color defaultLevelsColor{1, 1, 1, 0.35f};
    platform::Color upgradedLevelsColor{1, 1, 1, 1};
    platform::Sprite* noMoneyUpgradeSprite = nullptr;
    SoundEventConfig* completeSource = nullptr;
    SoundEventConfig* badSource = nullptr;
    VibrationEventConfig* upgradeVibroConfig = nullptr;
    platform::Color noMoneyPriceColor{1, 0, 0, 1};

    template <class V>
    void Fields(V& v) {
        v("descriptionName", descriptionName);
        v("amountText", amountText);
        v("levelText", levelText);
        v("priceText", priceText);
        v("plusTexts", plusTexts);
        v("upgradesInfos", upgradesInfos);
        v("upgradeButton", upgradeButton);
        v("adsButton", adsButton);
        v("levelsBlock", levelsBlock);
        v("levelsImages", levelsImages);
        v("defaultLevelsColor", defaultLevelsColor);
        v("upgradedLevelsColor", upgradedLevelsColor);
        v("noMoneyUpgradeSprite", noMoneyUpgradeSprite);
        v("completeSource", completeSource);
        v("badSource", badSource);
        v("upgradeVibroConfig", upgradeVibroConfig);
        v("noMoneyPriceColor", noMoneyPriceColor);
    }

    void Awake() override;
    void OnEnable() override;

    void Initialize(IPlayerUnit* unit, UpgradesPanel* panel, ::UpgradeType type);
    void UpgradeStatus(const CharacterUpgradeElement& element, const UpgradeCharacteristicsInfo& info);
    void DoUpgrade();
    // The name line with the current amount; with useColors the amount is highlighted.
    std::string GetCharacterisitcsTranslation(bool useColors) const;
    // The highlight tag inserted where the text first differs from its template.
    static std::string Highlight(const std::string& text, const std::string& pattern);

    ::UpgradeType Type() const { return upgradeType; }
    bool UseMoneyOnUpgrade() const { return useMoneyOnUpgrade; }
    int LitPips() const { return litPips; }

private:
    ::UpgradeType upgradeType = ::UpgradeType::Speed;
    UpgradesPanel* upgradePanel = nullptr;
    platform::Ref<IBackPackView> backPack;
    platform::Ref<IFarmView> farmController;
    const UpgradeButtonInfo* activeInfo = nullptr;
    bool useMoneyOnUpgrade = true;
    int litPips = 0;
    platform::Sprite* defaultButtonSprite = nullptr;
    platform::Color priceDefaultColor = platform::Color::White();
    platform::Subscription clicked_;
    platform::Subscription adsClicked_;
};
