#pragma once
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Resources.h"
#include "platform/ui/Sprite.h"
#include "progression/UpgradeType.h"
#include "ui/haptics/VibrationEventConfig.h"
#include "ui/sound/SoundEventConfig.h"

#include <string>
#include <vector>

class AdsProceedButton;
class CardArrows;
class CharacterUpgradeElement;
class IBackPackView;
class IFarmView;
class IPlayerUnit;
class UpgradeCharacteristicsInfo;
class UpgradePanelComponent;
namespace platform {
class Button;
class Image;
class Text;
class Transform;
}  // namespace platform

// One card of the upgrade panel: the upgrade's name, level, current amount, the gain of the next level and its
// price, with the button that buys it (or, when money is short and upgrade advertisements are on, watches an
// advertisement for it).
class UpgradeComponent : public platform::Component {
public:
    struct LevelSprite {
        platform::Sprite* Sprite = nullptr;
        int MaxLevelToShow = 0;  // the picture applies while the level is below it

        template <class V>
        void Fields(V& v) {
            v("Sprite", Sprite);
            v("MaxLevelToShow", MaxLevelToShow);
        }
    };
    struct UpgradeButtonInfo {
        ::UpgradeType UpgradeType = ::UpgradeType::Speed;
        platform::Sprite* UpgradeVisualObject = nullptr;
        std::vector<LevelSprite> LevelSprites;

        template <class V>
        void Fields(V& v) {
            v("UpgradeType", UpgradeType);
            v("UpgradeVisualObject", UpgradeVisualObject);
            v("LevelSprites", LevelSprites);
        }
    };

    // The farm's capacity and a farm worker's backpack where a level has neither.
    static constexpr int DEFAULT_FARM_THINGS_COUNT = 50;
    static constexpr int BASE_FARMER_BACKPACK_SIZE = 3;

    platform::Ref<platform::Text> descriptionName;
    platform::Ref<platform::Text> levelText;
    platform::Ref<platform::Text> priceText;
    platform::Ref<platform::Text> slotText;
    platform::Ref<platform::Text> amountText;
    platform::Ref<platform::Text> maxLevelText;
    std::vector<platform::Ref<platform::Text>> plusTexts;
    std::vector<UpgradeButtonInfo> upgradesInfos;
    platform::Ref<platform::Button> upgradeButton;
    platform::Ref<platform::Image> upgradeSmallButton;
    platform::Ref<AdsProceedButton> adsButton;
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Image> arrowIcon;
    platform::Ref<platform::Image> upgradeButtonGemIcon;
    platform::Sprite* noMoneyUpgradeSprite = nullptr;
    platform::Sprite* maxLevelButtonSprite = nullptr;
    platform::Sprite* maxLevelSprite = nullptr;
    platform::Template* arrowPrefab = nullptr;
    platform::Ref<platform::Transform> arrowsParentTransform;
    SoundEventConfig* completeSource = nullptr;
    SoundEventConfig* badSource = nullptr;
    VibrationEventConfig* completeVibroConfig = nullptr;
    platform::Color noMoneyPriceColor{1, 0, 0, 1};

    template <class V>
    void Fields(V& v) {
        v("descriptionName", descriptionName);
        v("levelText", levelText);
        v("priceText", priceText);
        v("slotText", slotText);
        v("amountText", amountText);
        v("maxLevelText", maxLevelText);
        v("plusTexts", plusTexts);
        v("upgradesInfos", upgradesInfos);
        v("upgradeButton", upgradeButton);
        v("upgradeSmallButton", upgradeSmallButton);
        v("adsButton", adsButton);
        v("icon", icon);
        v("arrowIcon", arrowIcon);
        v("upgradeButtonGemIcon", upgradeButtonGemIcon);
        v("noMoneyUpgradeSprite", noMoneyUpgradeSprite);
        v("maxLevelButtonSprite", maxLevelButtonSprite);
        v("maxLevelSprite", maxLevelSprite);
        v("arrowPrefab", arrowPrefab);
        v("arrowsParentTransform", arrowsParentTransform);
        v("completeSource", completeSource);
        v("badSource", badSource);
        v("completeVibroConfig", completeVibroConfig);
        v("noMoneyPriceColor", noMoneyPriceColor);
    }

    void Awake() override;
    void OnEnable() override;

    void Initialize(IPlayerUnit* unit, UpgradePanelComponent* panel, ::UpgradeType type);
    void UpgradeStatus(const CharacterUpgradeElement& element, const UpgradeCharacteristicsInfo& info);
    // The press of either button: buys through the panel, or plays the failure sound and, when only money is
    // missing, trades the panel for the insufficient-funds panel.
    void DoUpgrade();
    // The card's current amount ("110%", "29"...).
    std::string PrepareUpgradeValue(::UpgradeType type) const;
    std::string GetCharacteristicsTranslation() const;
    // The gain of the next level as the card shows it ("+10%", "+2").
    static std::string PlusText(::UpgradeType type, float gain);
    CardArrows* GetArrow();
    void DeactivateArrows();

    ::UpgradeType Type() const { return upgradeType; }
    bool UseMoneyOnUpgrade() const { return useMoneyOnUpgrade; }
    const std::vector<platform::Ref<CardArrows>>& Arrows() const { return arrowsList; }
    int DefaultFarmThingsCount() const { return FarmThingsCount(farmController.Get()); }
    int BaseFarmerBackpackSize() const { return FarmerBackpackSize(farmController.Get()); }
    // The farm's slots and its worker's backpack before their upgrades, or the fallbacks without them.
    static int FarmThingsCount(const IFarmView* farm);
    static int FarmerBackpackSize(const IFarmView* farm);

private:
    void SetPrice(int cost, const platform::Color& color);
    void ShowPlusTexts(const std::string& text, bool shown);

    ::UpgradeType upgradeType = ::UpgradeType::Speed;
    UpgradePanelComponent* upgradePanelPanel = nullptr;
    platform::Ref<IBackPackView> backPack;
    platform::Ref<IFarmView> farmController;
    const UpgradeButtonInfo* activeInfo = nullptr;
    bool useMoneyOnUpgrade = true;
    platform::Color priceDefaultColor = platform::Color::White();
    platform::Sprite* defaultButtonSprite = nullptr;
    std::vector<platform::Ref<CardArrows>> arrowsList;
    platform::Subscription upgradeClicked_;
    platform::Subscription adsClicked_;
};
