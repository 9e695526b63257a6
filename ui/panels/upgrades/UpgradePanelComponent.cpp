/*
 * Builds a card for each configured upgrade and keeps the cards in step with the player's levels,
 * selling the next level for money or for a watched advertisement. The first Activate creates the
 * cards and fills the map that RebuildVisual and Hide work through. Sales go through UpgradeSales,
 * and a purchase or a finished advertisement ends in RebuildVisual. The gems button runs its own
 * path: GetGems shows the advertisement, OnGetGems pays and starts a cooldown, and Update counts
 * it down and brings the button back. adsDelay is both the cooldown's length and its running flag:
 * zero or below means idle.
 */
#include "ui/panels/upgrades/UpgradePanelComponent.h"
#include "platform/ui/Canvas.h"

#include "frame/Game.h"
#include "frame/kit/Tovik.h"
#include "frame/levels/LevelsController.h"
#include "frame/money/PlayerMoneyController.h"
#include "frame/states/InGameContext.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "progression/AdsBonusBehaviourController.h"
#include "progression/CharacterUpgradesController.h"
#include "progression/RewardedController.h"
#include "ui/panels/GameUIController.h"
#include "ui/panels/ads/AdsProceedButton.h"
#include "ui/panels/money/MoneyInfoBlock.h"
#include "ui/panels/upgrades/UpgradeComponent.h"
#include "ui/panels/upgrades/UpgradeSales.h"
#include "ui/sound/SoundEventReceiver.h"
#include "ui/widgets/IPlayerUnit.h"

#include <fmt/format.h>

#include <algorithm>

BLOCKYARD_REGISTER(UpgradePanelComponent);
BLOCKYARD_REGISTER_METHOD(UpgradePanelComponent, GetGems);

using RewardType = RewardedController::RewardType;

namespace {

std::string TwoDigits(int value) {
    return value < 10 ? fmt::format("0{0}", value) : std::to_string(value);
}

}  // namespace

// For example, 125.7 gives 2 minutes and a remainder of 5.7, cut to 5, so "02:05". Minutes are not
// carried into hours: 6000 gives "100:00".
std::string UpgradePanelComponent::TimerText(float remaining) {
    const int minutes = static_cast<int>(remaining / 60);
    const int seconds = static_cast<int>(std::fmod(remaining, 60.0f));
    return TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

// A bonus of 120 gives 12 coins; 30 gives 3, raised to 5; 500 gives 50, cut to 20. A bonus of 0
// still gives 5.
int UpgradePanelComponent::GemsCoins(int bonus) {
    return std::max(5, std::min(bonus / 10, 20));
}

void UpgradePanelComponent::Awake() {
    CanvasGroupPanel::Awake();
    if (delayText) delayText->gameObject()->SetActive(false);
    if (adsButton) adsProceedButton = adsButton->GetComponent<AdsProceedButton>();
    if (exitButton) exitClicked_ = exitButton->onClick.Subscribe([this] { Hide(); });
    RewardedController* rewarded = Game::RewardedController();
    LevelsController* levels = Game::LevelsController();
    // -1 stands for a missing levels controller; adsBonus then stays 0.
    const int biom = levels ? levels->GetActiveBiomIndex() : -1;
    if (rewarded && biom >= 0) adsBonus = rewarded->Info().GemsForBiome(biom);
}

void UpgradePanelComponent::Activate() {
    CanvasGroupPanel::Activate();
    if (!isInitialized) Initialize();
}

void UpgradePanelComponent::Initialize() {
    // Set before the work, so a later Activate builds no second set of cards, even when the config
    // was missing this time.
    isInitialized = true;
    if (titleText) titleText->SetText(Tovik::getLocalizedString("UPGRADE_PANEL"));
    if (adsButton) {
        gemsClicked_ = adsButton->onClick.Subscribe([this] { GetGems(); });
        // The amount is written into the labels once, here, so adsBonus must already hold the
        // value Awake looked up.
        for (platform::Text* text : adsButton->gameObject()->GetComponentsInChildren<platform::Text>(true))
            text->SetText(fmt::format("+{0}", adsBonus));
    }
    CharacterUpgradesController* upgrades = Game::CharacterUpgradesController();
    CharacterUpgradesConfig* config = upgrades ? upgrades->Config() : nullptr;
    auto* player = InGameContext::Find<IPlayerUnit>();
    if (config && componentPrefab) {
        for (const UpgradeCharacteristicsInfo& entry : config->Upgrades()) {
            platform::GameObject* made = platform::Instantiate(componentPrefab, content.Get());
            UpgradeComponent* card = made ? made->GetComponent<UpgradeComponent>() : nullptr;
            if (!card) continue;
            card->Initialize(player, this, entry.UpgradeType);
            buttonsDictionary[entry.UpgradeType] = card;
            // A card with nothing to act on in this level is hidden but stays in the map, so
            // RebuildVisual still updates it.
            if (!UpgradeSales::ActsHere(entry.UpgradeType)) made->SetActive(false);
        }
    }
    if (GameUIController* ui = GameUIController::Instance()) moneyBlock = ui->MoneyBlock();
}

void UpgradePanelComponent::Show() {
    CanvasGroupPanel::Show();
    RebuildVisual();
    if (moneyBlock) moneyBlock->Show();
    if (SoundEventReceiver* sound = Game::UiSoundEventReceiver()) sound->Play(openingConfig);
}

void UpgradePanelComponent::Hide() {
    CanvasGroupPanel::Hide();
    for (auto& [type, card] : buttonsDictionary)
        if (card) card->DeactivateArrows();
}

// Uses find rather than operator[], which would insert an empty entry for an unknown type. Callers
// must expect null.
UpgradeComponent* UpgradePanelComponent::Card(UpgradeType type) const {
    auto found = buttonsDictionary.find(type);
    return found == buttonsDictionary.end() ? nullptr : found->second.Get();
}

void UpgradePanelComponent::RebuildVisual() {
    if (CharacterUpgradesController* upgrades = Game::CharacterUpgradesController()) {
        for (const CharacterUpgradeElement& element : upgrades->Upgrades()) {
            UpgradeComponent* card = Card(element.UpgradeType);
            // Without a card the lookup is skipped and info stays null, so upgrades that have no
            // card here are passed over.
            const UpgradeCharacteristicsInfo* info = card ? upgrades->GetUpgradeInfo(element.UpgradeType) : nullptr;
            if (info) card->UpgradeStatus(element, *info);
        }
    }
    if (adsProceedButton) adsProceedButton->Activate(RewardType::UpgradeGems);
}

void UpgradePanelComponent::DoUpgrade(UpgradeType type, bool withMoney) {
    if (withMoney) {
        if (UpgradeSales::BuyWithMoney(type)) RebuildVisual();
        return;
    }
    // The advertisement's callback brings back just a bool, so the type is kept here for
    // OnRewardGetted.
    lastUpgradeType = type;
    // The callback runs later, when the panel may be gone, so it tests this reference before using
    // the panel.
    platform::Ref<UpgradePanelComponent> self(this);
    if (!UpgradeSales::WatchForUpgrade([self](bool earned) {
            if (self) self->OnRewardGetted(earned);
        }))
        GameUIController::ShowAdsNotReadyHint();
}

// The cards are redrawn even when the reward was not earned and GrantWatched changed nothing.
void UpgradePanelComponent::OnRewardGetted(bool state) {
    UpgradeSales::GrantWatched(lastUpgradeType, state);
    RebuildVisual();
}

void UpgradePanelComponent::GetGems() {
    RewardedController* rewarded = Game::RewardedController();
    if (!rewarded || !rewarded->RewardReady(RewardType::UpgradeGems)) {
        GameUIController::ShowAdsNotReadyHint();
        return;
    }
    platform::Ref<UpgradePanelComponent> self(this);
    rewarded->ShowRewarded(RewardType::UpgradeGems, [self](bool earned) {
        if (self) self->OnGetGems(earned);
    });
}

void UpgradePanelComponent::OnGetGems(bool state) {
    // An advertisement that earned nothing pays nothing and starts no cooldown, so the button
    // stays available.
    if (!state) return;
    AdsBonusBehaviourController* bonus = Game::AdsBonusBehaviourController();
    // Without the bonus controller the cooldown falls back to 60 seconds.
    adsDelay = static_cast<float>(bonus ? bonus->RemoteData().DelayBetweenAds : 60);
    adsShowedTime = platform::Time::time();
    if (delayText) delayText->gameObject()->SetActive(true);
    // Writes the full delay at once, so the text just made visible does not show an old value
    // until the next Update.
    UpdateTimer(adsDelay);
    if (adsButton) adsButton->gameObject()->SetActive(false);
    // Must come before AddMoney: the block has to be told to ignore the change before the balance
    // moves. The coins spawned below then show the gain.
    if (moneyBlock) moneyBlock->IgnoreMoneyChange();
    if (PlayerMoneyController* money = Game::PlayerMoneyController()) money->AddMoney(adsBonus, "upgradeGems", true);
    if (moneyBlock && adsButton) moneyBlock->SpawnMoneyAt(adsButton->transform()->position(), GemsCoins(adsBonus), 1);
    RebuildVisual();
}

void UpgradePanelComponent::Update() {
    if (adsDelay <= 0) return;
    // With a delay of 60 and 12.5 seconds passed, 47.5 remain and the text reads "00:47".
    const float passed = platform::Time::time() - adsShowedTime;
    if (passed > adsDelay) {
        // A negative delay makes the check at the top end later updates at once, until OnGetGems
        // sets a new one.
        adsDelay = -1;
        if (delayText) delayText->gameObject()->SetActive(false);
        if (adsButton) adsButton->gameObject()->SetActive(true);
        return;
    }
    UpdateTimer(adsDelay - passed);
}

void UpgradePanelComponent::UpdateTimer(float remaining) {
    if (delayText) delayText->SetText(TimerText(remaining));
}

void UpgradePanelComponent::ShowInsufficientFunds() {
    // This panel closes before the funds panel opens. Without a UI controller it still closes, and
    // nothing takes its place.
    Hide();
    GameUIController* ui = GameUIController::Instance();
    if (BasePanel* funds = ui ? ui->InsufficientFundsPanel() : nullptr) funds->Show();
}
