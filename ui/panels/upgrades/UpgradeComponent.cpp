/*
 * Draws one upgrade card and carries out its presses. Initialize binds the card to a type and
 * connects both buttons. UpgradeStatus then builds an offer from the level and its data and
 * switches the card between three looks: top level reached, paid by advertisement, or paid with
 * money. It also stores the way of paying, which DoUpgrade uses for its check and its request to
 * the panel. Amounts come from the upgrades controller plus the base counts of backpack and farm.
 * The card keeps its own pool of arrows.
 */
#include "ui/panels/upgrades/UpgradeComponent.h"
#include "platform/ui/Canvas.h"

#include "frame/Game.h"
#include "frame/kit/Tovik.h"
#include "frame/money/PlayerMoneyController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "progression/CharacterUpgradeElement.h"
#include "progression/CharacterUpgradesController.h"
#include "progression/RewardedController.h"
#include "progression/UpgradeCharacteristicsInfo.h"
#include "progression/UpgradeOffer.h"
#include "ui/haptics/SmartVibroController.h"
#include "ui/panels/ads/AdsProceedButton.h"
#include "ui/panels/upgrades/CardArrows.h"
#include "ui/panels/upgrades/UpgradePanelComponent.h"
#include "ui/panels/upgrades/UpgradeSales.h"
#include "ui/sound/SoundEventReceiver.h"
#include "ui/widgets/IBackPackView.h"
#include "ui/widgets/IFarmView.h"
#include "ui/widgets/IPlayerUnit.h"

#include <fmt/format.h>

#include <cmath>

BLOCKYARD_REGISTER(UpgradeComponent);

using platform::Ref;

namespace {

// A 32-bit float in its short text form: up to 7 significant digits, no trailing zeros.
std::string FloatText(float value) {
    // The 7 digits hide float noise, so 120.00001 reads "120". From ten million on, this format
    // switches to an exponent.
    return fmt::format("{:.7g}", value);
}

// The nearest integer, halves to the even neighbour.
long Nearest(float value) {
    // Relies on the default floating-point rounding mode: 112.5 gives 112 and 113.5 gives 114.
    return std::lrint(value);
}

bool ShowsSlots(UpgradeType type) {
    return type == UpgradeType::Backpack || type == UpgradeType::FarmCapacity || type == UpgradeType::FarmerBackpack;
}

void ShowIfSet(platform::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

}  // namespace

void UpgradeComponent::Awake() {
    // These are the normal looks that UpgradeStatus restores when the price can be paid, so they
    // must be taken before it changes them.
    if (priceText) priceDefaultColor = priceText->color();
    if (upgradeSmallButton) defaultButtonSprite = upgradeSmallButton->sprite;
    if (slotText) {
        slotText->SetText(Tovik::getLocalizedString("UPGRADE_SLOTS"));
        ShowIfSet(slotText.Get(), false);
    }
    if (maxLevelText) {
        maxLevelText->SetText(Tovik::getLocalizedString("MAX_LEVEL_REACHED"));
        ShowIfSet(maxLevelText.Get(), false);
    }
}

void UpgradeComponent::OnEnable() {
    transform()->SetLocalScale(platform::Vector3(1));
}

// Binds the card to the first entry of its type. activeInfo keeps a pointer into upgradesInfos, so
// the vector must stay unchanged afterwards. The type is stored before the loop because
// GetCharacteristicsTranslation reads it for the name. A card without an entry is logged, switched
// off and never connected to its buttons.
void UpgradeComponent::Initialize(IPlayerUnit* unit, UpgradePanelComponent* panel, UpgradeType type) {
    platform::Transform* at = unit ? unit->GetTransform() : nullptr;
    backPack = at ? at->gameObject()->GetComponent<IBackPackView>() : nullptr;
    farmController = UpgradeSales::Farm();
    upgradePanelPanel = panel;
    upgradeType = type;
    activeInfo = nullptr;
    for (const UpgradeButtonInfo& info : upgradesInfos) {
        if (info.UpgradeType != type) continue;
        activeInfo = &info;
        if (descriptionName) descriptionName->SetText(GetCharacteristicsTranslation());
        if (icon && info.UpgradeVisualObject) icon->sprite = info.UpgradeVisualObject;
        ShowIfSet(slotText.Get(), ShowsSlots(type));
        if (upgradeButton) upgradeClicked_ = upgradeButton->onClick.Subscribe([this] { DoUpgrade(); });
        auto* adsPress = adsButton ? adsButton->GetComponentInChildren<platform::Button>(true) : nullptr;
        if (adsPress) adsClicked_ = adsPress->onClick.Subscribe([this] { DoUpgrade(); });
        break;
    }
    if (!activeInfo) {
        platform::Log::Error("Can't find info about upgrade = {0}", ToString(type));
        gameObject()->SetActive(false);
    }
}

void UpgradeComponent::UpgradeStatus(const CharacterUpgradeElement& element, const UpgradeCharacteristicsInfo& info) {
    const UpgradeOffer offer = UpgradeOffer::Of(element, info);
    useMoneyOnUpgrade = offer.UsesMoney();
    if (levelText) levelText->SetText(Tovik::getLocalizedString("LVL_CURRENT", std::to_string(element.Level + 1)));
    if (activeInfo && icon) {
        // Takes the first entry whose limit lies above the level, so entries must be in ascending
        // order of MaxLevelToShow. With limits 5 and 10, level 4 uses the first and level 5 the
        // second, while level 10 matches neither and the icon keeps its picture. A matching entry
        // without a sprite still ends the search.
        for (const LevelSprite& entry : activeInfo->LevelSprites) {
            if (entry.MaxLevelToShow <= element.Level) continue;
            if (entry.Sprite) icon->sprite = entry.Sprite;
            break;
        }
    }
    // The amount is the controller's current value, so the controller must already hold the new
    // level when this runs after a purchase.
    if (amountText) amountText->SetText(PrepareUpgradeValue(upgradeType));

    // At the top level the main button is locked rather than hidden, and the method ends before
    // any gain or price is written.
    if (offer.MaxLevel) {
        ShowIfSet(upgradeButtonGemIcon.Get(), false);
        ShowIfSet(adsButton.Get(), false);
        ShowIfSet(arrowIcon.Get(), false);
        ShowIfSet(maxLevelText.Get(), true);
        ShowIfSet(priceText.Get(), false);
        if (upgradeButton) upgradeButton->SetInteractable(false);
        if (upgradeSmallButton) upgradeSmallButton->sprite = maxLevelButtonSprite;
        if (auto* image = upgradeButton ? upgradeButton->GetComponent<platform::Image>() : nullptr)
            if (maxLevelSprite) image->sprite = maxLevelSprite;
        ShowPlusTexts("", false);
        return;
    }
    ShowIfSet(maxLevelText.Get(), false);
    // Lifts the lock of the top-level branch, in case the card is redrawn for a lower level.
    if (upgradeButton) upgradeButton->SetInteractable(true);
    ShowPlusTexts(PlusText(upgradeType, offer.Gain), true);
    ShowIfSet(upgradeButtonGemIcon.Get(), true);
    ShowIfSet(priceText.Get(), true);
    ShowIfSet(adsButton.Get(), offer.ForAdvertisement);
    ShowIfSet(upgradeSmallButton.Get(), !offer.ForAdvertisement);
    if (offer.ForAdvertisement) {
        if (adsButton) adsButton->Activate(RewardedController::RewardType::UpgradeReward);
        return;
    }
    if (upgradeSmallButton) upgradeSmallButton->sprite = offer.Affordable ? defaultButtonSprite : noMoneyUpgradeSprite;
    SetPrice(offer.Cost, offer.Affordable ? priceDefaultColor : noMoneyPriceColor);
}

void UpgradeComponent::SetPrice(int cost, const platform::Color& color) {
    if (!priceText) return;
    priceText->SetText(std::to_string(cost));
    priceText->SetColor(color);
}

// The text is written only when shown, so hiding leaves the old wording in place.
void UpgradeComponent::ShowPlusTexts(const std::string& text, bool shown) {
    for (const Ref<platform::Text>& plus : plusTexts) {
        if (!plus) continue;
        ShowIfSet(plus.Get(), shown);
        if (shown) plus->SetText(text);
    }
}

// For FactorySpeed and FarmerMiningRate a lower value is better, so their gains are negative and
// the sign is turned. A gain of -0.25 reads "+50%" for the factory, whose percentage is doubled,
// and "+25%" for the mining rate. Slot gains are cut to whole numbers.
std::string UpgradeComponent::PlusText(UpgradeType type, float gain) {
    switch (type) {
        case UpgradeType::Speed:
        case UpgradeType::MineExtraChance:
            return "+" + FloatText(gain * 100) + "%";
        case UpgradeType::FactorySpeed:
            return "+" + FloatText(gain * -100 * 2) + "%";
        case UpgradeType::FarmerMiningRate:
            return "+" + FloatText(gain * -100) + "%";
        case UpgradeType::Backpack:
        case UpgradeType::FarmCapacity:
        case UpgradeType::FarmerBackpack:
            return "+" + std::to_string(static_cast<int>(gain));
    }
    return "";
}

std::string UpgradeComponent::PrepareUpgradeValue(UpgradeType type) const {
    CharacterUpgradesController* upgrades = Game::CharacterUpgradesController();
    const float v = upgrades ? upgrades->GetUpgradeCharacteristicsValue(type) : 0;
    switch (type) {
        case UpgradeType::Speed:
        case UpgradeType::MineExtraChance:
            return fmt::format("{0}%", Nearest(100 + v * 100));
        case UpgradeType::Backpack: {
            const int base = backPack ? backPack->DefaultThingsCount() : 0;
            return std::to_string(Nearest(v + static_cast<float>(base)));
        }
        case UpgradeType::FactorySpeed:
            return FloatText((1 - v) * 100 * 2 + 100) + "%";
        case UpgradeType::FarmCapacity:
            return std::to_string(Nearest(static_cast<float>(DefaultFarmThingsCount()) + v));
        case UpgradeType::FarmerBackpack:
            return std::to_string(Nearest(static_cast<float>(BaseFarmerBackpackSize()) + v));
        case UpgradeType::FarmerMiningRate:
            return FloatText(100 + (1 - v) * 100) + "%";
    }
    return "";
}

std::string UpgradeComponent::GetCharacteristicsTranslation() const {
    const char* key = nullptr;
    switch (upgradeType) {
        case UpgradeType::Speed:
            key = "CHARACTER_SPEED";
            break;
        case UpgradeType::Backpack:
            key = "BACKPACK_SIZE";
            break;
        case UpgradeType::MineExtraChance:
            key = "MINING_RATE";
            break;
        case UpgradeType::FactorySpeed:
            key = "FACTORY_SPEED";
            break;
        case UpgradeType::FarmCapacity:
            key = "STORAGE_CAPACITY";
            break;
        case UpgradeType::FarmerBackpack:
            key = "FARMER_BACKPACK";
            break;
        case UpgradeType::FarmerMiningRate:
            key = "FARMER_MINING";
            break;
    }
    // A type outside the switch gives an empty name instead of passing a null key to the lookup.
    return key ? Tovik::getLocalizedString(key) : "";
}

// Both buttons end here; useMoneyOnUpgrade, set by the last UpgradeStatus, decides whether money
// is asked for.
void UpgradeComponent::DoUpgrade() {
    CharacterUpgradesController* upgrades = Game::CharacterUpgradesController();
    if (upgrades && upgrades->AbleUpgradeCharacteristics(upgradeType, useMoneyOnUpgrade)) {
        if (SoundEventReceiver* sound = Game::UiSoundEventReceiver()) sound->Play(completeSource);
        if (SmartVibroController* vibro = Game::SmartVibroController()) vibro->Play(completeVibroConfig);
        if (upgradePanelPanel) upgradePanelPanel->DoUpgrade(upgradeType, useMoneyOnUpgrade);
        // Placed after the panel's call so that the arrow shows the amount as it stands once the
        // request has been handled.
        if (CardArrows* arrow = GetArrow()) arrow->Activate(transform(), PrepareUpgradeValue(upgradeType));
    } else {
        if (SoundEventReceiver* sound = Game::UiSoundEventReceiver()) sound->Play(badSource);
        // A second check that ignores money: passing it means only money was missing. Otherwise
        // the failure sound is the whole answer.
        if (upgrades && upgrades->AbleUpgradeCharacteristics(upgradeType, false) && upgradePanelPanel)
            upgradePanelPanel->ShowInsufficientFunds();
    }
    // The card returns to full size and its running tween ends before the new punch, so repeated
    // presses do not add up.
    transform()->SetLocalScale(platform::Vector3(1));
    platform::Tweens::Kill(transform());
    platform::Tweens::PunchScale(transform(), platform::Vector3(0.3f), 0.66f, 5, 1);
}

// Only a missing farm gives the fallback of 50; a farm that reports 0 keeps its 0.
int UpgradeComponent::FarmThingsCount(const IFarmView* farm) {
    return farm ? farm->DefaultThingsCount() : DEFAULT_FARM_THINGS_COUNT;
}

// Unlike the farm's capacity, a reported size of 0 or less also falls back, to 3.
int UpgradeComponent::FarmerBackpackSize(const IFarmView* farm) {
    const int size = farm ? farm->WorkerBackpackSize() : 0;
    return size > 0 ? size : BASE_FARMER_BACKPACK_SIZE;
}

// The pool grows only when every arrow in it is in use; the result is null when a new one is
// needed and there is no template.
CardArrows* UpgradeComponent::GetArrow() {
    return CardArrows::TakeFrom(arrowsList, arrowPrefab, arrowsParentTransform.Get());
}

// Switched-off arrows stay in the pool, where TakeFrom can hand them out again.
void UpgradeComponent::DeactivateArrows() {
    for (const Ref<CardArrows>& arrow : arrowsList)
        if (arrow) arrow->Deactivate();
}
