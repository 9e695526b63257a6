#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "progression/RewardedController.h"
#include "progression/UpgradeType.h"

#include <string>

class LevelInfo;
class Thing;

// Reports the steps of the tutorial "main" to the kit, each once per installation. In a level scene it listens
// for the first movement, the first look at an advertised item, the first upgrades, the first watched
// advertisement, the first things of some kinds in the backpack and the first exchange at the trash merchant.
class TovikTutorAnalHelper : public platform::Component {
public:
    static constexpr const char* TUTORIAL_NAME = "main";
    // A joystick tilt with a squared length above this counts as movement.
    static constexpr float MOVEMENT_THRESHOLD = 0.1f;

    // Subscribes to the loading screen's loaded event: the first level's load reports "010_loading_finished".
    static void InitStatic();
    // False when the step was reported before; otherwise remembers it, reports it and gives true.
    static bool TutorialStep(const std::string& stepName);
    static bool AlreadyHasStep(const std::string& stepName);
    // The step of a thing of the named configuration entering the backpack, or null.
    static const char* BackpackStep(const std::string& configName);
    // The step of the upgrade being raised, or null.
    static const char* UpgradeStep(UpgradeType type);

    void Start() override;
    void OnDestroy() override;

private:
    static void OnSceneLoaded(LevelInfo* level);
    platform::Routine WatchMovement();
    void ListenToAdsPanel();
    void ListenToUpgrades();
    void ListenToRewarded();
    void ListenToBackpack();
    void ListenToTrashMerchant();
    void OnUpgradeIncreased(UpgradeType type);
    void OnRewardedShowed(RewardedController::RewardType type);
    void OnThingAdded(Thing* thing);

    platform::Subscription adsPanelShows, upgradeIncreased, rewardedShowed, thingAdded, resourcesExchanged;
};
