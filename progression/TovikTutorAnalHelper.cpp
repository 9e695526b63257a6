/*
 * Sends tutorial steps to the kit and marks each in the preferences store so that it is not sent
 * again. The loading event supplies the first step, when a scene other than MapMeta loads while
 * the player's level index is 0.
 */
#include "progression/TovikTutorAnalHelper.h"

#include "frame/Game.h"
#include "frame/GlobalConstants.h"
#include "frame/PlayerData.h"
#include "frame/kit/Tovik.h"
#include "frame/levels/LevelInfo.h"
#include "frame/loading/LoadingController.h"
#include "platform/core/Prefs.h"

void TovikTutorAnalHelper::InitStatic() {
    if (auto* loading = Game::LoadingController()) loading->OnSceleLoaded.SubscribeForever(&OnSceneLoaded);
}

void TovikTutorAnalHelper::OnSceneLoaded(LevelInfo* level) {
    if (!level || level->GameType == GameType::MapMeta) return;
    if (Game::PlayerData() && Game::PlayerData()->CurrentLevelIndex() == 0)
        TutorialStep(GlobalConstants::TutorEvents::LOADING_FINISHED);
}

bool TovikTutorAnalHelper::TutorialStep(const std::string& stepName) {
    std::string key = std::string(GlobalConstants::ANAL_TUTOR_PREFIX) + stepName;
    if (platform::Prefs::HasKey(key)) return false;
    // Marked and saved before tracking, so a restart in between cannot send the step twice.
    platform::Prefs::SetInt(key, 1);
    platform::Prefs::Save();
    Tovik::trackTutorialStep(TUTORIAL_NAME, stepName);
    return true;
}
