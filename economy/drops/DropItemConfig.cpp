/*
 * Works out the money multiplier for a biome. The active index comes from the levels controller,
 * or is 0 without one.
 */
#include "economy/drops/DropItemConfig.h"

#include "economy/things/ThingConfig.h"
#include "frame/Game.h"
#include "frame/levels/LevelsController.h"
#include "platform/core/Registration.h"

#include <algorithm>

BLOCKYARD_REGISTER(DropItemConfig);

int DropItemConfig::GetActiveBiomSoftCurrencyMultiply() const {
    LevelsController* levels = Game::LevelsController();
    return GetBiomSoftCurrencyMultiply(levels ? levels->GetActiveBiomIndex() : 0);
}

int DropItemConfig::GetBiomSoftCurrencyMultiply(int biomIndex) const {
    // The index is clamped: with entries 1, 2, 5, index 7 gives 5 and index -1 gives 1.
    if (BiomSoftCurrencyMultiply.empty()) return 1;
    int last = static_cast<int>(BiomSoftCurrencyMultiply.size()) - 1;
    return BiomSoftCurrencyMultiply[std::clamp(biomIndex, 0, last)];
}
