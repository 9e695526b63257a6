/*
 * Writes one statistics line, once at start and again whenever the player's equipment reports
 * changed stats.
 */
#include "player/inventory/StatsText.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/ui/Graphic.h"
#include "player/inventory/CharacterEquipmentController.h"
#include "player/inventory/ItemStatLook.h"
#include "player/inventory/PlayerEquipmentController.h"

BLOCKYARD_REGISTER(StatsText);

void StatsText::Start() {
    // A text assigned in the data wins; otherwise the one on this object is used.
    if (!textMesh) textMesh = GetComponent<platform::Text>();
    if (CharacterEquipmentController* equipment = PlayerEquipmentController::OfPlayer())
        statsChanged = equipment->OnItemStatsChanged.Subscribe([this] { OnItemStatsChanged(); });
    OnItemStatsChanged();
}

void StatsText::OnItemStatsChanged() {
    CharacterEquipmentController* equipment = PlayerEquipmentController::OfPlayer();
    // Without a player the sum is 0 and the base value shows alone: base 5 gives "5", and with a
    // sum of 2.5 it gives "7.5".
    const float sum = equipment ? equipment->Stat(characteristicsType) : 0.0f;
    if (textMesh) textMesh->SetText(ItemStatLook::ValueText(sum + float(baseValue)));
}
