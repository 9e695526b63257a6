#pragma once
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Resources.h"
#include "ui/panels/base/CanvasGroupPanel.h"

#include <vector>

class EquipSlotButton;
class InventoryItemButton;
namespace platform {
class Button;
class RawImage;
class Transform;
}  // namespace platform

// The inventory screen: the figure on the preview stage, one button per equipment slot, a grid of the owned items not
// worn, best tier first, in whole rows of four, and the statistics; it follows the equipment while open.
class InventoryPanel : public CanvasGroupPanel {
public:
    static constexpr int ROW = 4;

    // The figure shown on the preview stage.
    platform::Template* characterVisualPrefab = nullptr;
    std::vector<platform::Ref<EquipSlotButton>> equipSlots;
    platform::Template* inventoryItemPrefab = nullptr;
    platform::Ref<platform::Transform> equipItemsAnchor;
    // Where the preview stage's picture is drawn.
    platform::Ref<platform::RawImage> previewImage;
    platform::Ref<platform::Button> exitButton;

    template <class V>
    void Fields(V& v) {
        CanvasGroupPanel::Fields(v);
        v("characterVisualPrefab", characterVisualPrefab);
        v("equipSlots", equipSlots);
        v("inventoryItemPrefab", inventoryItemPrefab);
        v("equipItemsAnchor", equipItemsAnchor);
        v("previewImage", previewImage);
        v("exitButton", exitButton);
    }

    void Awake() override;
    void Show() override;
    void Hide() override;
    // The refresh: slots, then the grid.
    void OnItemEquiped();

    const std::vector<platform::Ref<InventoryItemButton>>& EquipItems() const { return equipItems; }

private:
    InventoryItemButton* CellAt(size_t position);

    std::vector<platform::Ref<InventoryItemButton>> equipItems;
    platform::Subscription equipped, exitClicked;
};
