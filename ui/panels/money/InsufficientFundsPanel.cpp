/*
 * Closes the insufficient-funds panel together with the upgrades panel beneath it; the map route
 * then also notifies its listeners.
 */
#include "ui/panels/money/InsufficientFundsPanel.h"
#include "platform/ui/Canvas.h"

#include "frame/helpers/ActionExtensions.h"
#include "platform/core/Registration.h"
#include "ui/panels/GameUIController.h"

BLOCKYARD_REGISTER(InsufficientFundsPanel);
BLOCKYARD_REGISTER_METHOD(InsufficientFundsPanel, ShowMerchant);
BLOCKYARD_REGISTER_METHOD(InsufficientFundsPanel, ShowMapButton);
BLOCKYARD_REGISTER_METHOD(InsufficientFundsPanel, Close);

void InsufficientFundsPanel::ShowMerchant() {
    HideWithUpgrades();
}

void InsufficientFundsPanel::ShowMapButton() {
    // the upgrades panel that opened this one would cover the finger on the map button
    HideWithUpgrades();
    // Raised after both panels have been told to hide, so listeners respond once the closing has
    // begun.
    ActionExtensions::SafeInvoke(OnMapButtonAsked);
}

void InsufficientFundsPanel::HideWithUpgrades() {
    Hide();
    // An upgrades panel that is not up is left alone, so its Hide does not run needlessly.
    if (GameUIController* ui = GameUIController::Instance())
        if (BasePanel* upgrades = ui->UpgradesPanel(); upgrades && upgrades->gameObject()->activeSelf())
            upgrades->Hide();
}
