/*
 * Decides once, in Awake, whether this way out is open at the player's level, and shows either the
 * button or the level it opens from.
 */
#include "ui/panels/money/InsufficientFundsHelpBlock.h"

#include "frame/Game.h"
#include "frame/PlayerData.h"
#include "frame/kit/Tovik.h"
#include "platform/core/Registration.h"
#include "platform/ui/Graphic.h"

#include <string>

BLOCKYARD_REGISTER(InsufficientFundsHelpBlock);

void InsufficientFundsHelpBlock::Awake() {
    PlayerData* data = Game::PlayerData();
    // Missing player data counts as level index 0.
    const int level = data ? data->CurrentLevelIndex() : 0;
    const bool open = level >= sinceLevel;
    if (buttonObject) buttonObject->SetActive(open);
    if (sinceText) {
        sinceText->gameObject()->SetActive(!open);
        // The index is zero-based, so a sinceLevel of 4 is announced as level 5.
        if (!open)
            sinceText->SetText(Tovik::getLocalizedString("AVAILEABLE_ON_CURRENT", std::to_string(sinceLevel + 1)));
    }
    if (iconImage && !open) iconImage->SetColor(grayscaleColor);
}
