/*
 * Sends each tutorial step once and remembers it in the preferences, so the record outlasts the
 * scene and the session. Other helpers call the static functions directly; the component itself
 * watches the player's movement, the ads panel, upgrades, rewarded advertisements, the backpack
 * and the trash merchant. Start sets up each watch whose source exists and whose steps are not all
 * stored. The handlers go through TutorialStep, which ignores repeats, and drop their subscription
 * when it has no more to do; OnDestroy drops the rest.
 */
#include "economy/analytics/TovikTutorAnalHelper.h"

#include "economy/ITrashMerchant.h"
#include "economy/backpack/BackPackController.h"
#include "economy/things/Thing.h"
#include "economy/things/ThingConfig.h"
#include "frame/Game.h"
#include "frame/GlobalConstants.h"
#include "frame/PlayerData.h"
#include "frame/kit/Tovik.h"
#include "frame/levels/LevelInfo.h"
#include "frame/levels/LoadingController.h"
#include "frame/states/InGameContext.h"
#include "frame/states/InGameControllerBase.h"
#include "platform/core/Prefs.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "player/units/UserUnit.h"
#include "progression/CharacterUpgradesController.h"
#include "ui/panels/GameUIController.h"
#include "ui/panels/ads/AdsItemPanel.h"
#include "ui/widgets/VisibleFloatingJoystick.h"

BLOCKYARD_REGISTER(TovikTutorAnalHelper);

using Steps = GlobalConstants::TutorEvents;
using RewardType = RewardedController::RewardType;

namespace {

// The things whose first arrival in the backpack is a step, by configuration name (planks are the processed
// wood; no wool exists yet).
struct BackpackEntry {
    const char* configName;
    const char* step;
};
// The names must equal the configurations' names exactly, since BackpackStep compares them as
// whole, case-sensitive strings.
constexpr BackpackEntry BACKPACK_STEPS[] = {
    {"Wood", Steps::MINING_WOOD_STARTED},
    {"Planks", Steps::COLLECT_PROCESSED_WOOD},
    {"Stairs", Steps::COLLECT_STAIRS},
    {"Wool", Steps::WOOL_COLLECTED},
};
// Each type listed here needs its own case in UpgradeStep: AllUpgradeStepsStored turns the result
// into a std::string, which must not be built from null.
constexpr UpgradeType UPGRADE_TYPES[] = {UpgradeType::Speed, UpgradeType::MineExtraChance, UpgradeType::Backpack};

bool AllBackpackStepsStored() {
    for (const BackpackEntry& entry : BACKPACK_STEPS)
        if (!TovikTutorAnalHelper::AlreadyHasStep(entry.step)) return false;
    return true;
}

bool AllUpgradeStepsStored() {
    for (UpgradeType type : UPGRADE_TYPES)
        if (!TovikTutorAnalHelper::AlreadyHasStep(TovikTutorAnalHelper::UpgradeStep(type))) return false;
    return true;
}

}  // namespace

void TovikTutorAnalHelper::InitStatic() {
    // The listener is a static function and uses no component, so it can stay subscribed across
    // scenes. Without a loading controller nothing is subscribed, so the controller has to exist
    // before this call.
    if (auto* loading = Game::LoadingController()) loading->OnSceleLoaded.SubscribeForever(&OnSceneLoaded);
}

void TovikTutorAnalHelper::OnSceneLoaded(LevelInfo* level) {
    if (!level || level->GameType == GameType::MapMeta) return;
    // Index 0 is the first level; loading any later level sends nothing, even if this step was
    // never stored.
    if (Game::PlayerData() && Game::PlayerData()->CurrentLevelIndex() == 0) TutorialStep(Steps::LOADING_FINISHED);
}

// Returns true only for the call that sends the step, which ResourceAddData::SendPlaced relies on
// to know that its step has just gone out.
bool TovikTutorAnalHelper::TutorialStep(const std::string& stepName) {
    if (AlreadyHasStep(stepName)) return false;
    platform::Prefs::SetInt(std::string(GlobalConstants::ANAL_TUTOR_PREFIX) + stepName, 1);
    // The mark is stored and saved before the step is tracked, so a session cut off between the
    // two loses the step instead of sending it twice.
    platform::Prefs::Save();
    Tovik::trackTutorialStep(TUTORIAL_NAME, stepName);
    return true;
}

bool TovikTutorAnalHelper::AlreadyHasStep(const std::string& stepName) {
    // The key's presence alone counts; the stored value 1 is never read.
    return platform::Prefs::HasKey(std::string(GlobalConstants::ANAL_TUTOR_PREFIX) + stepName);
}

const char* TovikTutorAnalHelper::BackpackStep(const std::string& configName) {
    for (const BackpackEntry& entry : BACKPACK_STEPS)
        if (configName == entry.configName) return entry.step;
    // Null means that the thing has no step, which is the normal case for other things in the
    // backpack.
    return nullptr;
}

const char* TovikTutorAnalHelper::UpgradeStep(UpgradeType type) {
    switch (type) {
        case UpgradeType::Speed:
            return Steps::UPGRADE_PLAYER_LEVEL;
        case UpgradeType::MineExtraChance:
            return Steps::UPGRADE_TOOL_LEVEL;
        case UpgradeType::Backpack:
            return Steps::UPRGADE_BACKPACK_LEVEL;
        default:
            return nullptr;
    }
}

void TovikTutorAnalHelper::Start() {
    // Movement is watched on the first level only, and no routine is started once the step is
    // stored.
    if (Game::PlayerData() && Game::PlayerData()->CurrentLevelIndex() == 0 && !AlreadyHasStep(Steps::MOVEMENT_STARTED))
        StartRoutine(WatchMovement());
    ListenToAdsPanel();
    ListenToUpgrades();
    ListenToRewarded();
    ListenToBackpack();
    ListenToTrashMerchant();
}

void TovikTutorAnalHelper::OnDestroy() {
    adsPanelShows.Reset();
    upgradeIncreased.Reset();
    rewardedShowed.Reset();
    thingAdded.Reset();
    resourcesExchanged.Reset();
}

platform::Routine TovikTutorAnalHelper::WatchMovement() {
    platform::Ref<Joystick> joystick;
    platform::Ref<InGameControllerBase> level;
    // The joystick and the level controller may appear after Start, so both are looked up again on
    // each check until they are found. A reference found earlier is kept while the other is
    // awaited.
    co_await platform::Until{[&] {
        if (!joystick) joystick = InGameContext::Find<Joystick>();
        if (!level) level = InGameContext::Find<InGameControllerBase>();
        return joystick && level;
    }};
    co_await platform::Until{[&] {
        // Both references are tested again because either object may go away during the wait.
        // Input before the level reaches InGame does not count as movement.
        if (!joystick || !level || level->GameState() != GameState::InGame) return false;
        const platform::Vector2 d = joystick->Direction();
        // The squared length is compared, which avoids a root, so the threshold is a squared value
        // too. A direction of (0.3, 0.4) gives 0.09 + 0.16 = 0.25, although its length is 0.5.
        return d.x * d.x + d.y * d.y > MOVEMENT_THRESHOLD;
    }};
    TutorialStep(Steps::MOVEMENT_STARTED);
}

void TovikTutorAnalHelper::ListenToAdsPanel() {
    if (AlreadyHasStep(Steps::ADS_INFO_WINDOW_SHOWN)) return;
    GameUIController* ui = GameUIController::Instance();
    AdsItemPanel* panel = ui ? ui->AdsPanel() : nullptr;
    // The panel is looked up once, in Start; if it does not exist by then, its showing is not
    // noticed in this scene.
    if (!panel) return;
    adsPanelShows = panel->OnStartShows.Subscribe([this] {
        TutorialStep(Steps::ADS_INFO_WINDOW_SHOWN);
        adsPanelShows.Reset();
    });
}

void TovikTutorAnalHelper::ListenToUpgrades() {
    CharacterUpgradesController* upgrades = Game::CharacterUpgradesController();
    if (!upgrades || AllUpgradeStepsStored()) return;
    upgradeIncreased = upgrades->OnUpgradeIncreased.Subscribe([this](UpgradeType type) { OnUpgradeIncreased(type); });
}

void TovikTutorAnalHelper::OnUpgradeIncreased(UpgradeType type) {
    if (const char* step = UpgradeStep(type)) TutorialStep(step);
    // One subscription serves all the upgrade types, so it must last until the step of each is
    // stored. After Speed alone, for example, the other two still need it.
    if (AllUpgradeStepsStored()) upgradeIncreased.Reset();
}

void TovikTutorAnalHelper::ListenToRewarded() {
    RewardedController* rewarded = Game::RewardedController();
    if (!rewarded || AlreadyHasStep(Steps::STAIRS_FACTORY_UPGRADE)) return;
    rewardedShowed = rewarded->OnRewardedShowed.Subscribe([this](RewardType type) { OnRewardedShowed(type); });
}

void TovikTutorAnalHelper::OnRewardedShowed(RewardType type) {
    // Both kinds of factory upgrade lead to the same step. If the first advertisement is of
    // another type, the step stays unsent and the next Start listens for it again.
    if (type == RewardType::UpgradeFactory || type == RewardType::UpgradeSeveralFactories)
        TutorialStep(Steps::STAIRS_FACTORY_UPGRADE);
    rewardedShowed.Reset();  // only the scene's first watched advertisement counts
}

void TovikTutorAnalHelper::ListenToBackpack() {
    if (AllBackpackStepsStored()) return;
    UserUnit* player = InGameContext::Find<UserUnit>();
    // The backpack is a component of the player, so without a player in the context there is
    // nothing to listen to.
    BackPackController* backpack = player ? player->GetComponent<BackPackController>() : nullptr;
    if (!backpack) return;
    thingAdded = backpack->OnThingAdded.Subscribe([this](Thing* thing) { OnThingAdded(thing); });
}

void TovikTutorAnalHelper::OnThingAdded(Thing* thing) {
    if (!thing || !thing->Config()) return;
    if (const char* step = BackpackStep(thing->Config()->Name())) TutorialStep(step);
    // Checked after each thing added, because the step just sent may have been the last one
    // missing.
    if (AllBackpackStepsStored()) thingAdded.Reset();
}

void TovikTutorAnalHelper::ListenToTrashMerchant() {
    if (AlreadyHasStep(Steps::EXCHANGE_RESOURCE)) return;
    // No level has a trash merchant yet: the lookup finds none there.
    ITrashMerchant* merchant = platform::Scene::FindObjectOfType<ITrashMerchant>();
    if (!merchant) return;
    // A single exchange completes this step, so the handler ends its own subscription right after
    // sending it.
    resourcesExchanged = merchant->OnExchangedResources().Subscribe([this] {
        TutorialStep(Steps::EXCHANGE_RESOURCE);
        resourcesExchanged.Reset();
    });
}
