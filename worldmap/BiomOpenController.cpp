/*
 * Compares the biome of the player's next level with the labelled one, then either switches the
 * object off or writes the opening level into the text.
 */
#include "worldmap/BiomOpenController.h"

#include "frame/Game.h"
#include "frame/PlayerData.h"
#include "frame/kit/Tovik.h"
#include "frame/levels/LevelsController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/render/TextMesh.h"

#include <string>

BLOCKYARD_REGISTER(BiomOpenController);

void BiomOpenController::Start() {
    const LevelsController* levels = Game::LevelsController();
    const PlayerData* player = Game::PlayerData();
    // The +1 asks for the next level's biome, not the current one's.
    if (levels && player) Initialize(levels->GetActiveBiomIndex(player->CurrentLevelIndex() + 1));
}

void BiomOpenController::Initialize(int currentBiomIndex) {
    if (currentBiomIndex >= biomIndex) {
        gameObject()->SetActive(false);
        return;
    }
    const LevelsController* levels = Game::LevelsController();
    if (!textMesh || !levels) return;
    // Indices count from 0 and the label from 1: a start index of 9 reads as 10.
    textMesh->text =
        Tovik::getLocalizedString("LEVEL_WITH_CURRENT", std::to_string(levels->GetBiomStartLevelIndex(biomIndex) + 1));
}
