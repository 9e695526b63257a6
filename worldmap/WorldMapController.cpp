/*
 * Decides on Start where the camera looks and whether the last finished level's buildings replay
 * their appearance. The saved building level picks the branch: if it is unchanged the build panel
 * shows right away, otherwise BuildSequence hides the buildings, grows them, salutes and flies to
 * the next building if there is one. The sequence ends through Reveal, which brings back the build
 * panel, the camera controls and the income panel.
 */
#include "worldmap/WorldMapController.h"

#include "frame/Game.h"
#include "frame/helpers/CameraExtensions.h"
#include "frame/levels/LevelInfo.h"
#include "frame/levels/LevelsController.h"
#include "frame/states/TovikSceneAnalHelper.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tweens.h"
#include "ui/haptics/SmartVibroController.h"
#include "ui/haptics/VibrationEventConfig.h"
#include "ui/sound/SoundEventConfig.h"
#include "ui/sound/SoundEventReceiver.h"
#include "worldmap/BuildPanel.h"
#include "worldmap/CameraZoomFromUI.h"
#include "worldmap/MapBiomIncomeController.h"
#include "worldmap/SlideMoveCamera.h"
#include "worldmap/UiMapBiomIncomePanel.h"
#include "worldmap/WorldMapBuilding.h"
#include "worldmap/WorldMapBuildingsController.h"

BLOCKYARD_REGISTER(WorldMapController);

namespace {
constexpr double GROW_DELAY = 1;
constexpr double SALUTE_DELAY = 0.25;
constexpr double FLIGHT_DELAY = 2;
constexpr float FLIGHT_TIME = 1;
constexpr float REVEAL_AFTER_SALUTE = 0.35f;
constexpr float REVEAL_AFTER_FLIGHT = 0.15f;
}  // namespace

void WorldMapController::Awake() {
    // The default -1 matches no level index, so even finishing level 0 counts as new.
    lastOpenedBuildingLevel = std::make_unique<PlayerPrefsIntValue>(LAST_OPENED_KEY, -1);
    if (LevelsController* levels = Game::LevelsController())
        if (LevelInfo* level = levels->Current(); level && level->GameType == GameType::MapMeta)
            TovikSceneAnalHelper::SendLevelStarted();
}

// Scene objects are found once all of them are awake.
void WorldMapController::Start() {
    worldMapBuildingsController = platform::Scene::FindObjectOfType<WorldMapBuildingsController>();
    uiMapBiomIncomePanel = platform::Scene::FindObjectOfType<UiMapBiomIncomePanel>();
    buildPanel = platform::Scene::FindObjectOfType<BuildPanel>();
    if (!worldMapBuildingsController) {
        platform::Log::Error("WorldMapController: the map has no buildings controller");
        return;
    }
    WorldMapBuildingsController& buildings = *worldMapBuildingsController;
    // This query classifies the buildings if that has not happened yet, so the order of the two
    // Start calls does not matter.
    if (!buildings.HasArrived()) {
        if (!buildings.BuildingInfos().empty())
            ReposCamera(buildings.BuildingInfos().front().Building->MiddlePosition());
        return;
    }
    std::vector<MapBuildingInfo> last = buildings.LastArrivedBuildings();
    if (last.empty()) return;
    if (buildPanel) buildPanel->Hide(this, true);
    std::vector<MapBuildingInfo> next = buildings.GetNextBuildings();
    ReposCamera(last[0].Building->MiddlePosition());
    int level = last[0].BuildingLevel;
    int previous = lastOpenedBuildingLevel->Value();
    // Saved before the sequence plays, so leaving the map midway does not replay it. Finished
    // level 4 over a saved 3 plays it once; on the next visit 4 equals 4.
    lastOpenedBuildingLevel->SetValue(level);
    if (level == previous) {
        if (!next.empty()) {
            ReposCamera(next[0].Building->MiddlePosition());
            StartRoutine(LookAtRichestBiom());
        }
        if (buildPanel) buildPanel->Show(this, false);
        return;
    }
    std::optional<platform::Vector3> target;
    if (!next.empty()) target = next[0].Building->MiddlePosition();
    // The routine takes its list by value, since this function's locals are gone while it waits.
    StartRoutine(BuildSequence(std::move(last), target));
}

void WorldMapController::SetCameraControls(bool value) {
    if (!mainCamera) return;
    if (auto* slide = mainCamera->GetComponent<SlideMoveCamera>()) slide->SetEnabled(value);
    if (auto* zoom = mainCamera->GetComponent<CameraZoomFromUI>()) zoom->SetEnabled(value);
}

void WorldMapController::ReposCamera(const platform::Vector3& at) {
    if (mainCamera) CameraExtensions::ReposCamera(mainCamera.Get(), at);
}

platform::Routine WorldMapController::LookAtRichestBiom() {
    co_await platform::EndOfFrame{};
    // Starting at 0 leaves the camera on the next building when no biome has money to add. Amounts
    // 30, 30, 50 move it twice, as a tie keeps the earlier one.
    int best = 0;
    for (MapBiomIncomeController* biom : platform::Scene::FindObjectsOfType<MapBiomIncomeController>()) {
        int amount = biom->CurrentMoneyForAdd(1);
        if (amount <= best) continue;
        ReposCamera(biom->ButtonTarget()->position());
        best = amount;
    }
}

// The steps add up to about 4.4 seconds with a flight, 1 + 0.25 + 2 + 1 + 0.15, and to 1.6 without
// a target, 1 + 0.25 + 0.35.
platform::Routine WorldMapController::BuildSequence(std::vector<MapBuildingInfo> buildings,
                                                    std::optional<platform::Vector3> target) {
    sequenceRunning_ = true;
    SetCameraControls(false);
    if (uiMapBiomIncomePanel) uiMapBiomIncomePanel->HideAll();
    for (const auto& info : buildings)
        info.Building->Hide();
    co_await platform::RealSeconds{GROW_DELAY};
    for (const auto& info : buildings)
        info.Building->Show();
    co_await platform::RealSeconds{SALUTE_DELAY};
    if (salutFx) {
        salutFx->transform()->SetPosition(buildings.front().Building->MiddlePosition());
        salutFx->Play();
    }
    if (auto* receiver = Game::UiSoundEventReceiver(); receiver && salutSoundConfig) receiver->Play(salutSoundConfig);
    if (auto* vibro = Game::SmartVibroController(); vibro && vibroSalutConfig) vibro->Play(vibroSalutConfig);
    if (!target) {
        co_await Reveal(REVEAL_AFTER_SALUTE);
        co_return;
    }
    co_await platform::RealSeconds{FLIGHT_DELAY};
    // Without a camera there is no tween whose completion could start the reveal, so it starts
    // here.
    if (!mainCamera) {
        StartRoutine(Reveal(REVEAL_AFTER_FLIGHT));
        co_return;
    }
    platform::Vector3 to = CameraExtensions::GetReposCameraPosition(mainCamera.Get(), *target);
    // The routine ends once the flight begins, and the tween can outlive the controller; the
    // reference lets the callback notice that.
    platform::Ref<WorldMapController> self = this;
    platform::Tweens::MoveTo(mainCamera.Get(), to, FLIGHT_TIME).SetRealTime().OnComplete([self] {
        if (self && self->isActiveAndEnabled()) self->StartRoutine(self->Reveal(REVEAL_AFTER_FLIGHT));
    });
}

platform::Routine WorldMapController::Reveal(float delay) {
    co_await platform::RealSeconds{delay};
    if (buildPanel) {
        buildPanel->Show(this, true);
        if (buildPanel->showBuildButtonAnimator) buildPanel->showBuildButtonAnimator->Play("Show", -1, 0);
    }
    SetCameraControls(true);
    if (uiMapBiomIncomePanel) uiMapBiomIncomePanel->ShowAll();
    // Cleared last, so IsBuildSequenceRunning stays true until the panels and controls are back.
    sequenceRunning_ = false;
}
