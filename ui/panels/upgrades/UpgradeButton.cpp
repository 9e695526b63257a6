/*
 * Binds a card to one upgrade type, redraws it from the current offer and turns a press into a
 * purchase request. Initialize picks the entry for the type and connects both buttons to
 * DoUpgrade. UpgradeStatus then draws level, amount, gain and price, and stores in
 * useMoneyOnUpgrade how the offer is paid. DoUpgrade relies on that stored flag, so a press acts
 * on the offer last drawn. The purchase itself goes through the panel; the card only checks that
 * it is possible and gives the sound, vibration and arrow.
 */
#include "ui/panels/upgrades/UpgradeButton.h"

#include "frame/Game.h"
#include "frame/kit/Tovik.h"
#include "frame/money/PlayerMoneyController.h"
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
#include "ui/panels/upgrades/UpgradeComponent.h"
#include "ui/panels/upgrades/UpgradeSales.h"
#include "ui/panels/upgrades/UpgradesPanel.h"
#include "ui/sound/SoundEventReceiver.h"
#include "ui/widgets/IBackPackView.h"
#include "ui/widgets/IFarmView.h"
#include "ui/widgets/IPlayerUnit.h"

#include <fmt/format.h>

#include <algorithm>

BLOCKYARD_REGISTER(UpgradeButton);

using platform::Ref;

namespace {

void SetActive(platform::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

bool CountsSlots(UpgradeType type) {
    return type == UpgradeType::Backpack || type == UpgradeType::FarmCapacity || type == UpgradeType::FarmerBackpack;
}

}  // namespace

void UpgradeButton::Awake() {
    // UpgradeStatus overwrites the button's sprite and the price colour when money is short and
    // restores them from these copies, so they have to be read before it first runs.
    if (upgradeButton)
        if (auto* image = upgradeButton->GetComponent<platform::Image>()) defaultButtonSprite = image->sprite;
    if (priceText) priceDefaultColor = priceText->color();
}

void UpgradeButton::OnEnable() {
    // A card hidden in the middle of a press punch comes back at its normal size.
    transform()->SetLocalScale(platform::Vector3(1));
}

// Binds the card to the type. activeInfo points into upgradesInfos, so that vector must not be
// resized or reassigned afterwards. Without a unit the backpack stays null and its base count is
// taken as 0.
void UpgradeButton::Initialize(IPlayerUnit* unit, UpgradesPanel* panel, UpgradeType type) {
    platform::Transform* at = unit ? unit->GetTransform() : nullptr;
    backPack = at ? at->gameObject()->GetComponent<IBackPackView>() : nullptr;
    farmController = UpgradeSales::Farm();
    upgradePanel = panel;
    upgradeType = type;
    activeInfo = nullptr;
    // The loop runs to the end even after a match, because the pictures of the other types have to
    // be hidden. With duplicate entries the first one supplies the name and level sprites.
    for (const UpgradeButtonInfo& info : upgradesInfos) {
        const bool mine = info.UpgradeType == type;
        SetActive(info.UpgradeVisualObject.Get(), mine);
        if (!mine || activeInfo) continue;
        activeInfo = &info;
        if (descriptionName) descriptionName->SetText(info.UpgradeName);
    }
    // Returning here leaves the buttons unconnected, so a card without an entry is both hidden and
    // inert.
    if (!activeInfo) {
        platform::Log::Error("Can't find info about upgrade = {0}", ToString(type));
        gameObject()->SetActive(false);
        return;
    }
    if (upgradeButton) clicked_ = upgradeButton->onClick.Subscribe([this] { DoUpgrade(); });
    auto* adsPress = adsButton ? adsButton->GetComponentInChildren<platform::Button>(true) : nullptr;
    if (adsPress) adsClicked_ = adsPress->onClick.Subscribe([this] { DoUpgrade(); });
}

void UpgradeButton::UpgradeStatus(const CharacterUpgradeElement& element, const UpgradeCharacteristicsInfo& info) {
    const UpgradeOffer offer = UpgradeOffer::Of(element, info);
    useMoneyOnUpgrade = offer.UsesMoney();
    if (levelText) levelText->SetText(Tovik::getLocalizedString("LVL_CURRENT", std::to_string(element.Level + 1)));
    // Levels fill the pip row and then start it again with the next sprite. With 5 pips, level 7
    // lights 7 % 5 = 2 pips and takes sprite 7 / 5 = 1; levels past the last sprite keep the last
    // one. The minimum of 1 avoids a division by zero when there are no pip images.
    const int pips = std::max<int>(1, static_cast<int>(levelsImages.size()));
    litPips = element.Level % pips;
    if (activeInfo && activeInfo->UpgradeVisualObject && !activeInfo->LevelsSprites.empty()) {
        const size_t index = std::min(static_cast<size_t>(element.Level / pips), activeInfo->LevelsSprites.size() - 1);
        activeInfo->UpgradeVisualObject->sprite = activeInfo->LevelsSprites[index];
    }
    // Without a separate amount text the amount replaces the name that Initialize wrote.
    if (platform::Text* line = amountText ? amountText.Get() : descriptionName.Get())
        line->SetText(GetCharacterisitcsTranslation(true));
    // With nothing left to sell both buttons go, and the gain and price texts are left as they
    // were.
    if (offer.MaxLevel) {
        SetActive(upgradeButton.Get(), false);
        SetActive(adsButton.Get(), false);
        if (levelsBlock) levelsBlock->SetActive(false);
        return;
    }
    // Lower is better for the production factor and the seconds between hits: the gain shows as a rise.
    const float shown = upgradeType == UpgradeType::FactorySpeed || upgradeType == UpgradeType::FarmerMiningRate
                            ? -offer.Gain
                            : offer.Gain;
    // A factory gain of -0.25 is negated to 0.25 and shown as "+25%". Seven significant digits
    // keep float noise out of the text.
    const std::string text =
        CountsSlots(upgradeType)
            ? Tovik::getLocalizedString("CURRENT_SLOTS", std::to_string(static_cast<int>(offer.Gain)))
            : "+" + fmt::format("{:.7g}", shown * 100) + "%";
    for (const Ref<platform::Text>& plus : plusTexts)
        if (plus) plus->SetText(text);
    const bool pipRow = upgradeType == UpgradeType::MineExtraChance;
    if (levelsBlock) levelsBlock->SetActive(pipRow);
    if (pipRow)
        for (size_t i = 0; i < levelsImages.size(); ++i)
            if (levelsImages[i])
                levelsImages[i]->SetColor(static_cast<int>(i) < litPips ? upgradedLevelsColor : defaultLevelsColor);
    SetActive(adsButton.Get(), offer.ForAdvertisement);
    SetActive(upgradeButton.Get(), !offer.ForAdvertisement);
    if (offer.ForAdvertisement) {
        if (adsButton) adsButton->Activate(RewardedController::RewardType::UpgradeReward);
        return;
    }
    if (auto* image = upgradeButton ? upgradeButton->GetComponent<platform::Image>() : nullptr)
        image->sprite = offer.Affordable ? defaultButtonSprite : noMoneyUpgradeSprite;
    if (priceText) {
        priceText->SetText(std::to_string(offer.Cost));
        priceText->SetColor(offer.Affordable ? priceDefaultColor : noMoneyPriceColor);
    }
}

// Finds the first byte where the filled text leaves its template and opens the colour there.
// "Slots: 12" against "Slots: {0}" differs at index 7 and gives "Slots: " followed by the tag and
// "12". The tag is not closed, so the colour runs to the end. A text that equals the template or
// is a beginning of it comes back unchanged.
std::string UpgradeButton::Highlight(const std::string& text, const std::string& pattern) {
    for (size_t i = 0; i < text.size(); ++i)
        if (i >= pattern.size() || text[i] != pattern[i]) return text.substr(0, i) + "<color=#22B1C3>" + text.substr(i);
    return text;
}

// Reads the value from the upgrades controller, not from the element given to UpgradeStatus, and
// treats a missing controller as value 0. With a value of 0.75, FarmerMiningRate gives 100 + 25 =
// 125 and FactorySpeed gives 25. Slot types add the value to the base count.
std::string UpgradeButton::GetCharacterisitcsTranslation(bool useColors) const {
    CharacterUpgradesController* upgrades = Game::CharacterUpgradesController();
    const float v = upgrades ? upgrades->GetUpgradeCharacteristicsValue(upgradeType) : 0;
    const float backpack = static_cast<float>(backPack ? backPack->DefaultThingsCount() : 0);
    const char* key = nullptr;
    float amount = 0;
    // The factor and the seconds between hits are better when lower: their amounts count what was gained.
    switch (upgradeType) {
        case UpgradeType::Speed:
            key = "SPEED_WITH_CURRENT", amount = 100 + v * 100;
            break;
        case UpgradeType::FarmerMiningRate:
            key = "SPEED_WITH_CURRENT", amount = 100 + (1 - v) * 100;
            break;
        case UpgradeType::Backpack:
            key = "SLOTS_WITH_CURRENT", amount = v + backpack;
            break;
        case UpgradeType::FarmerBackpack:
            key = "SLOTS_WITH_CURRENT", amount = v + UpgradeComponent::FarmerBackpackSize(farmController.Get());
            break;
        case UpgradeType::MineExtraChance:
            key = "EXTRA_RATE_CURRENT", amount = v * 100;
            break;
        case UpgradeType::FactorySpeed:
            key = "EXTRA_RATE_CURRENT", amount = (1 - v) * 100;
            break;
        case UpgradeType::FarmCapacity:
            key = "SLOTS_WITH_CURRENT",
            amount = v + static_cast<float>(UpgradeComponent::FarmThingsCount(farmController.Get()));
            break;
    }
    if (!key) return "upgrade";
    const std::string text = Tovik::getLocalizedString(key, std::to_string(static_cast<int>(amount)));
    // Looking the key up without an argument yields the template that Highlight compares with.
    return useColors ? Highlight(text, Tovik::getLocalizedString(key)) : text;
}

void UpgradeButton::DoUpgrade() {
    CharacterUpgradesController* upgrades = Game::CharacterUpgradesController();
    if (upgrades && upgrades->AbleUpgradeCharacteristics(upgradeType, useMoneyOnUpgrade)) {
        if (SoundEventReceiver* sound = Game::UiSoundEventReceiver()) sound->Play(completeSource);
        if (SmartVibroController* vibro = Game::SmartVibroController()) vibro->Play(upgradeVibroConfig);
        if (upgradePanel) upgradePanel->DoUpgrade(upgradeType, useMoneyOnUpgrade);
        // The arrow's text is built after the panel's call, so it uses the value as it stands
        // then. It is plain, without the colour tag.
        if (CardArrows* arrow = upgradePanel ? upgradePanel->GetArrow() : nullptr)
            arrow->Activate(transform(), GetCharacterisitcsTranslation(false));
    } else {
        if (SoundEventReceiver* sound = Game::UiSoundEventReceiver()) sound->Play(badSource);
        if (upgradePanel) {
            // Asking again without money tells the two refusals apart: if this passes, only money
            // was short.
            if (upgrades && upgrades->AbleUpgradeCharacteristics(upgradeType, false))
                upgradePanel->ShowInsuffiendFounds();
            else
                upgradePanel->ShowMaxLevelReached();
        }
    }
    // Resetting the scale and killing the running tween first keeps quick presses from punching an
    // already stretched card.
    transform()->SetLocalScale(platform::Vector3(1));
    platform::Tweens::Kill(transform());
    platform::Tweens::PunchScale(transform(), platform::Vector3(0.3f), 0.66f, 5, 1);
}
