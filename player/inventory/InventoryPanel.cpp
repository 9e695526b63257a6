/*
 * Runs the inventory screen around one refresh, OnItemEquiped, which Show calls once directly and
 * then again on each equipment event until Hide drops the subscription. The refresh updates the
 * slot buttons, then refills a pool of grid cells that grows on demand through CellAt. Cells keep
 * their place in the pool; the order on screen comes from sibling indices alone.
 */
#include "player/inventory/InventoryPanel.h"

#include "frame/Game.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "player/InventoryDataController.h"
#include "player/inventory/CharacterEquipmentController.h"
#include "player/inventory/EquipSlotButton.h"
#include "player/inventory/InventoryItemButton.h"
#include "player/inventory/InventoryItemConfigBase.h"
#include "player/inventory/PlayerEquipmentController.h"
#include "ui/previews/UnlockableCameraBlock.h"

#include <algorithm>

BLOCKYARD_REGISTER(InventoryPanel);

void InventoryPanel::Awake() {
    CanvasGroupPanel::Awake();
    if (exitButton) exitClicked = exitButton->onClick.Subscribe([this] { Hide(); });
}

void InventoryPanel::Show() {
    CanvasGroupPanel::Show();
    UnlockableCameraBlock::ShowIn(characterVisualPrefab, previewImage.Get());
    // Show can run twice without a Hide between, so the old subscription is dropped first, even if
    // no player is found now.
    equipped.Reset();
    if (CharacterEquipmentController* equipment = PlayerEquipmentController::OfPlayer())
        equipped = equipment->OnItemEquiped.Subscribe([this] { OnItemEquiped(); });
    // The event reports later changes only, so the current state is drawn here.
    OnItemEquiped();
}

void InventoryPanel::Hide() {
    equipped.Reset();
    CanvasGroupPanel::Hide();
}

// Reuses the pooled cell at this position, or makes one and appends it when the position is past
// the end. A failed creation is stored as null, so asking for that position again also gives null.
InventoryItemButton* InventoryPanel::CellAt(size_t position) {
    if (position < equipItems.size()) {
        if (equipItems[position]) equipItems[position]->gameObject()->SetActive(true);
        return equipItems[position].Get();
    }
    platform::GameObject* made =
        inventoryItemPrefab ? platform::Instantiate(inventoryItemPrefab, equipItemsAnchor.Get()) : nullptr;
    InventoryItemButton* cell = made ? made->GetComponent<InventoryItemButton>() : nullptr;
    equipItems.emplace_back(cell);
    return cell;
}

void InventoryPanel::OnItemEquiped() {
    for (auto& slot : equipSlots)
        if (slot) slot->UpdateInfo();
    // All cells are deactivated first, so those left over from a longer list are not refilled and
    // stay that way.
    for (auto& cell : equipItems)
        if (cell) cell->Deactivate();
    ::InventoryDataController* inventory = Game::InventoryDataController();
    std::vector<InventoryItemButton*> listed;
    if (inventory)
        for (const auto& entry : inventory->AllPlayerItems.Entries()) {
            if (entry.config->ItemType == InventoryItemType::Skin) continue;
            for (const InventoryItemPtr& item : entry.items) {
                // Worn items are left out of the grid.
                if (item->IsEquipped()) continue;
                if (InventoryItemButton* cell = CellAt(listed.size() + 0)) {
                    cell->Activate(item);
                    listed.push_back(cell);
                } else {
                    break;
                }
            }
        }
    const size_t n = listed.size();
    // Pads to a whole row: 5 items get 3 empty cells, making 8. A full last row gets another empty
    // one, so 8 items give 12 cells and none give 4.
    const size_t empty = ROW - n % ROW;
    for (size_t p = n; p < n + empty; ++p)
        if (InventoryItemButton* cell = CellAt(p)) {
            cell->SetEmpty();
            cell->transform()->SetSiblingIndex(int(p));
        }
    // Highest Order first; the stable sort keeps items of equal order in inventory order.
    std::stable_sort(listed.begin(), listed.end(), [](const InventoryItemButton* a, const InventoryItemButton* b) {
        return a->Order() > b->Order();
    });
    // Ranks are assigned from 0 upwards, which puts the filled cells ahead of the empty ones
    // whatever their place in the pool.
    for (size_t rank = 0; rank < listed.size(); ++rank)
        listed[rank]->transform()->SetSiblingIndex(int(rank));
}
