/*
 * Keeps the tool models in one common look. Mining upgrades choose a level band, which becomes the
 * default look, and the enchanted boost asks for its own; both go through ChangeToolVisualType,
 * which holds the enchanted look while that boost runs.
 */
#include "progression/boosts/ToolsVisualController.h"

#include "frame/Game.h"
#include "platform/core/Registration.h"
#include "progression/CharacterUpgradeElement.h"
#include "progression/CharacterUpgradesController.h"
#include "progression/boosts/CharacterAspectsController.h"
#include "progression/boosts/ToolVisual.h"

BLOCKYARD_REGISTER(ToolsVisualController);

void ToolsVisualController::Awake() {
    aspectsController = GetComponent<CharacterAspectsController>();
    activeType = defaultVisualType;
    if (::CharacterUpgradesController* upgrades = Game::CharacterUpgradesController())
        upgradeSubscription =
            upgrades->OnUpgradeIncreased.Subscribe([this](UpgradeType type) { OnUpgradeIncreased(type); });
    // Called once by hand, so the look fits the level already reached without waiting for an
    // upgrade.
    OnUpgradeIncreased(UpgradeType::MineExtraChance);
}

void ToolsVisualController::OnDestroy() {
    upgradeSubscription.Reset();
}

void ToolsVisualController::OnUpgradeIncreased(UpgradeType type) {
    if (type != UpgradeType::MineExtraChance) return;
    ::CharacterUpgradesController* upgrades = Game::CharacterUpgradesController();
    CharacterUpgradeElement* upgrade = upgrades ? upgrades->GetUpgrade(UpgradeType::MineExtraChance) : nullptr;
    const int level = upgrade ? upgrade->Level : 0;
    // The first fitting band wins, so they must be listed by rising limit. With limits 5 and 10,
    // level 4 takes the first, level 5 the second, and level 10 fits none and keeps the current
    // default.
    for (const ToolsLevelsWithTypes& band : toolsLevels) {
        if (level < band.MaxLevelToShow) {
            // Stored even if the change below is refused, so the end of the boost returns to the
            // look of the latest level.
            defaultVisualType = band.VisualType;
            ChangeToolVisualType(band.VisualType);
            return;
        }
    }
    ChangeToolVisualType(defaultVisualType);
}

void ToolsVisualController::ChangeToolVisualType(ToolVisualType newType) {
    if (activeType == ToolVisualType::Enchanted) {
        const CharacterAspectsController* aspects = aspectsController.Get();
        const BaseAspect* boost = aspects ? aspects->GetAspectOfType(AspectType::EnchantedTools) : nullptr;
        // A boost with no time left, or one already out of the set, no longer blocks the way back
        // to the default look.
        if (boost && boost->CurrentDuration > 0) return;
    }
    activeType = newType;
    for (const platform::Ref<ToolVisual>& tool : tools)
        if (ToolVisual* visual = tool.Get()) visual->ChangeVisualType(newType);
}
