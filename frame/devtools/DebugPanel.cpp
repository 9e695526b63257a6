/*
 * Fills the developer panel with level buttons and carries out its cheats. Start makes the buttons
 * and hands each its id and this panel; SetLevel takes such an id back, stores it as the current
 * level and loads it. Services are looked up through Game at the moment of use, and a cheat whose
 * service is absent does nothing.
 */
#include "frame/devtools/DebugPanel.h"

#include "frame/Game.h"
#include "frame/PlayerData.h"
#include "frame/devtools/IDeveloperGrants.h"
#include "frame/devtools/ILevelSelectionButton.h"
#include "frame/levels/LevelsController.h"
#include "frame/money/PlayerMoneyController.h"
#include "frame/states/InGameContext.h"
#include "frame/states/InGameControllerBase.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

BLOCKYARD_REGISTER(DebugPanel);
BLOCKYARD_REGISTER_METHOD(DebugPanel, FinishLevel);
BLOCKYARD_REGISTER_METHOD(DebugPanel, GiveMoney);
BLOCKYARD_REGISTER_METHOD(DebugPanel, GrantItems);
BLOCKYARD_REGISTER_METHOD(DebugPanel, GrantAllAnimals);
BLOCKYARD_REGISTER_METHOD(DebugPanel, OpenPerformanceTest);
BLOCKYARD_REGISTER_METHOD(DebugPanel, Deactivate);
BLOCKYARD_REGISTER_METHOD(DebugPanel, DisableUI);

void DebugPanel::Start() {
    if (isInitialized) return;
    // Set before the checks, so a failed start is not tried again and a repeated one cannot add a
    // second set of buttons.
    isInitialized = true;
    const LevelsController* levels = Game::LevelsController();
    if (!levels || !selectionPrefab || !selectionParent) {
        platform::Log::Error("DebugPanel: no level list or level button to make the level buttons from");
        return;
    }
    // The id runs on across bioms: with 3 levels in the first and 2 in the second, the second gets
    // ids 3 and 4.
    int id = 0;
    for (const BiomInfo& biom : levels->GameBioms())
        for (int i = 0; i < biom.LevelCount(); ++i, ++id) {
            platform::GameObject* made = platform::Instantiate(selectionPrefab, selectionParent->transform());
            auto* button = made ? made->GetComponent<ILevelSelectionButton>() : nullptr;
            if (!button) {
                platform::Log::Error("DebugPanel: the level button template has no level button");
                // Ends both loops, since the same template would fail for the remaining levels
                // too.
                return;
            }
            button->Initialize(id, this);
        }
}

void DebugPanel::SetLevel(int id) {
    LevelsController* levels = Game::LevelsController();
    // Checked before anything changes, so without these services the panel stays open and the
    // level index is untouched.
    if (!levels || !Game::PlayerData()) return;
    Game::PlayerData()->SetCurrentLevelIndex(id);
    Deactivate();
    levels->LoadNext(true, true);
}

void DebugPanel::FinishLevel() {
    auto* level = InGameContext::Find<InGameControllerBase>();
    // With no level controller to be found, the panel stays open.
    if (!level) return;
    level->SetInGameState(GameState::Finished);
    Deactivate();
}

void DebugPanel::GiveMoney() {
    // Unlike the level actions, granting leaves the panel open, so it can be repeated.
    if (PlayerMoneyController* money = Game::PlayerMoneyController()) money->AddMoney(GRANTED_MONEY, "", false);
}

void DebugPanel::GrantItems() {
    if (IDeveloperGrants* grants = Game::DeveloperGrants()) grants->GrantAllItems();
}

void DebugPanel::GrantAllAnimals() {
    if (IDeveloperGrants* grants = Game::DeveloperGrants()) grants->GrantAllAnimals();
}

void DebugPanel::OpenPerformanceTest() {
    Deactivate();
    platform::Engine::Current().Scenes().LoadScene(PERFORMANCE_TEST_SCENE);
}

void DebugPanel::Deactivate() {
    gameObject()->SetActive(false);
}
