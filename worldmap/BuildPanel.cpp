/*
 * Leaves the world map for the next level and plays the build button's entrance.
 */
#include "worldmap/BuildPanel.h"

#include "frame/Game.h"
#include "frame/levels/LevelInfo.h"
#include "frame/levels/LevelsController.h"
#include "frame/states/TovikSceneAnalHelper.h"
#include "platform/anim/Animator.h"
#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(BuildPanel);
BLOCKYARD_REGISTER_METHOD(BuildPanel, LoadNextLevel);
BLOCKYARD_REGISTER_METHOD(BuildPanel, ShowBuildButton);

void BuildPanel::LoadNextLevel() {
    LevelsController* levels = Game::LevelsController();
    if (!levels) return;
    LevelInfo* current = levels->Current();
    // The map is completed only if it is also the level the player is due to play; otherwise
    // LoadNext runs with nothing completed.
    if (current && current->GameType == GameType::MapMeta && current == levels->GetDesiredLevelInfo()) {
        // Sent before CompleteCurrent, while the map is still the uncompleted level.
        TovikSceneAnalHelper::SendLevelCompleted();
        levels->CompleteCurrent();
    }
    levels->LoadNext(true, true);
}

void BuildPanel::ShowBuildButton() {
    if (showBuildButtonAnimator) showBuildButtonAnimator->Play("Show", -1, 0);
}
