/*
 * Binds cards already placed in the layout to the configured upgrades, then sells levels through
 * UpgradeSales and redraws after each sale. The first Activate pairs the two lists by position and
 * fills the map that RebuildVisual looks cards up in. Being enabled and disabled takes and
 * releases the screen hold, so the hold follows the panel's object and not the Show call. Short
 * messages go through PlayHint, which prefers an animator and can fall back to switching a
 * component on.
 */
#include "ui/panels/upgrades/UpgradesPanel.h"

#include "frame/Game.h"
#include "frame/kit/Tovik.h"
#include "frame/money/PlayerMoneyController.h"
#include "frame/states/InGameContext.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "progression/CharacterUpgradesController.h"
#include "ui/panels/GameUIController.h"
#include "ui/panels/money/MoneyInfoBlock.h"
#include "ui/panels/upgrades/CardArrows.h"
#include "ui/panels/upgrades/UpgradeButton.h"
#include "ui/panels/upgrades/UpgradeSales.h"
#include "ui/sound/SoundEventReceiver.h"
#include "ui/widgets/IPlayerUnit.h"

BLOCKYARD_REGISTER(UpgradesPanel);
BLOCKYARD_REGISTER_METHOD(UpgradesPanel, Toggle);

void UpgradesPanel::Activate() {
    CanvasGroupPanel::Activate();
    if (!isInitialized) Initialize();
}

void UpgradesPanel::Initialize() {
    isInitialized = true;
    CharacterUpgradesController* upgrades = Game::CharacterUpgradesController();
    CharacterUpgradesConfig* config = upgrades ? upgrades->Config() : nullptr;
    auto* player = InGameContext::Find<IPlayerUnit>();
    if (config) {
        const auto& entries = config->Upgrades();
        // Entry i belongs to buttons[i], so the order of the config must match the order of the
        // button list. With 5 entries and 3 buttons, the first 3 are bound, then i = 3 logs the
        // error and ends the loop.
        for (size_t i = 0; i < entries.size(); ++i) {
            if (i >= buttons.size()) {
                platform::Log::Error("Error while edit buttons");
                break;
            }
            // An empty slot uses up its entry, so the pairs after it keep their positions.
            if (!buttons[i]) continue;
            buttons[i]->Initialize(player, this, entries[i].UpgradeType);
            buttonsDictionary[entries[i].UpgradeType] = buttons[i];
            // The hidden button stays in the map and is still refreshed by RebuildVisual.
            if (!UpgradeSales::ActsHere(entries[i].UpgradeType)) buttons[i]->gameObject()->SetActive(false);
        }
    }
    if (GameUIController* ui = GameUIController::Instance()) moneyBlock = ui->MoneyBlock();
}

void UpgradesPanel::Show() {
    CanvasGroupPanel::Show();
    // Without an animator, PlayHint switches this text on and nothing here times it out, so a
    // message from the last visit is cleared on opening.
    if (foundsText && !foundsAnimator) foundsText->gameObject()->SetActive(false);
    RebuildVisual();
    if (moneyBlock) moneyBlock->Show();
    if (SoundEventReceiver* sound = Game::UiSoundEventReceiver()) sound->Play(openingConfig);
}

// Passes itself as the holder; OnDisable must pass the same pointer, so that the hold released is
// the one taken here.
void UpgradesPanel::OnEnable() {
    if (GameUIController* ui = GameUIController::Instance()) ui->HoldScreen(true, this);
}

void UpgradesPanel::OnDisable() {
    if (GameUIController* ui = GameUIController::Instance()) ui->HoldScreen(false, this);
}

void UpgradesPanel::Toggle() {
    // activeSelf is the panel's own flag, so an inactive parent does not make an open panel count
    // as closed.
    if (gameObject()->activeSelf())
        Hide();
    else
        Show();
}

UpgradeButton* UpgradesPanel::Button(UpgradeType type) const {
    auto found = buttonsDictionary.find(type);
    return found == buttonsDictionary.end() ? nullptr : found->second.Get();
}

void UpgradesPanel::RebuildVisual() {
    PlayerMoneyController* money = Game::PlayerMoneyController();
    // Comes before the upgrades check, so the balance is shown even without an upgrades
    // controller; without a money controller it reads 0.
    if (moneyText) moneyText->SetText(std::to_string(money ? money->MoneyCount() : 0));
    CharacterUpgradesController* upgrades = Game::CharacterUpgradesController();
    if (!upgrades) return;
    for (const CharacterUpgradeElement& element : upgrades->Upgrades()) {
        UpgradeButton* button = Button(element.UpgradeType);
        const UpgradeCharacteristicsInfo* info = button ? upgrades->GetUpgradeInfo(element.UpgradeType) : nullptr;
        if (info) button->UpgradeStatus(element, *info);
    }
}

void UpgradesPanel::DoUpgrade(UpgradeType type, bool withMoney) {
    if (withMoney) {
        if (UpgradeSales::BuyWithMoney(type)) RebuildVisual();
        return;
    }
    // Kept for OnRewardGetted, because the callback receives just whether the reward was earned.
    lastUpgradeType = type;
    platform::Ref<UpgradesPanel> self(this);
    if (!UpgradeSales::WatchForUpgrade([self](bool earned) {
            // The panel may be gone by the time the advertisement ends, hence the test.
            if (self) self->OnRewardGetted(earned);
        }))
        PlayHint(rewardNotReadyAnimator.Get(), nullptr);
}

void UpgradesPanel::OnRewardGetted(bool state) {
    UpgradeSales::GrantWatched(lastUpgradeType, state);
    RebuildVisual();
}

void UpgradesPanel::ShowInsuffiendFounds() {
    GameUIController* ui = GameUIController::Instance();
    if (BasePanel* funds = ui ? ui->InsufficientFundsPanel() : nullptr) funds->Show();
}

// The text is set before the hint starts, so the animation never opens on an earlier message.
void UpgradesPanel::ShowMaxLevelReached() {
    if (foundsText) foundsText->SetText(Tovik::getLocalizedString("MAX_LEVEL_REACHED"));
    PlayHint(foundsAnimator.Get(), foundsText.Get());
}

void UpgradesPanel::PlayHint(platform::Animator* animator, platform::Component* fallback) {
    if (animator) {
        // The object is activated first, since an animator on an inactive object does not play.
        // The final 0 starts "Show" from its beginning, so a repeated hint replays in full.
        animator->gameObject()->SetActive(true);
        animator->Play("Show", -1, 0);
    } else if (fallback) {
        fallback->gameObject()->SetActive(true);
    }
}

// The list, template and parent all belong to this panel, so its cards draw their arrows from one
// shared list.
CardArrows* UpgradesPanel::GetArrow() {
    return CardArrows::TakeFrom(arrowsList, arrowPrefab, arrowsParentTransform.Get());
}
