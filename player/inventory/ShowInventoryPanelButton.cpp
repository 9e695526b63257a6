/*
 * Shows the inventory button only when there is something besides skins to list. Awake hides it if
 * NeedShow is false and waits for an added item to change that; a click then opens the panel
 * through the UI controller.
 */
#include "player/inventory/ShowInventoryPanelButton.h"

#include "frame/Game.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "player/InventoryDataController.h"
#include "player/inventory/InventoryItemConfigBase.h"
#include "ui/panels/GameUIController.h"

BLOCKYARD_REGISTER(ShowInventoryPanelButton);
BLOCKYARD_REGISTER_METHOD(ShowInventoryPanelButton, ShowInfoPanel);

bool ShowInventoryPanelButton::NeedShow() {
    ::InventoryDataController* inventory = Game::InventoryDataController();
    // Without an inventory the button stays hidden, and Awake has no event to subscribe to.
    if (!inventory) return false;
    for (const auto& entry : inventory->AllPlayerItems.Entries())
        if (entry.config->ItemType != InventoryItemType::Skin) return true;
    return false;
}

void ShowInventoryPanelButton::Awake() {
    CanvasGroupPanel::Awake();
    if (NeedShow()) return;
    Deactivate();
    if (::InventoryDataController* inventory = Game::InventoryDataController())
        itemAdded = inventory->OnItemAdded.Subscribe([this](const InventoryItemPtr&) {
            // NeedShow is asked again on each added item, so a skin leaves the button hidden and
            // the subscription in place.
            if (gameObject()->activeSelf() || !NeedShow()) return;
            Show();
            // Once shown, the button needs no more events. The reset comes last because it drops
            // the subscription this handler is running from.
            itemAdded.Reset();
        });
}

void ShowInventoryPanelButton::ShowInfoPanel() {
    GameUIController* ui = GameUIController::Instance();
    if (BasePanel* panel = ui ? ui->InventoryPanel() : nullptr) panel->Show();
}
