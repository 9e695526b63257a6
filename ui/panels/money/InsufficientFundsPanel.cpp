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
    Hide();
    if (GameUIController* ui = GameUIController::Instance())
        if (BasePanel* upgrades = ui->UpgradesPanel()) upgrades->Hide();
}

void InsufficientFundsPanel::ShowMapButton() {
    Hide();
    ActionExtensions::SafeInvoke(OnMapButtonAsked);
}
