#pragma once
#include "frame/states/GameState.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <string>

// Scene analytics reported to the publisher's kit. As a component of a level scene it times the level from its
// start to its finish; the timer is shared by all scenes of a run and resumes from the stored time after a restart.
class TovikSceneAnalHelper : public platform::Component {
public:
    static constexpr float TIME_SAVE_DELAY = 2;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    // "stage_started" once until the next completion; the time goes on from the stored one when the same level
    // was left untimed before.
    static void SendLevelStarted();
    // "stage_completed" with the whole seconds played, once per start; the stored time goes.
    static void SendLevelCompleted();
    // "<level index>_<level name>"; the active scene's name when the level has none.
    static std::string GetLevelName();
    static bool IsStarted();
    static float CurrentGameTime();
    // Halves go to the even neighbour.
    static int RoundedSeconds(float seconds);

    // Soft-currency income and spending; the place is passed on only when it is not empty.
    static void SoftIncome(int amount, int total, const std::string& place);
    static void SoftOutcome(int amount, int total, const std::string& place);
    static void TrackRewardedOffer(const std::string& offerName);
    // "UserUpgrade" with the new level, the player's level index and the upgrade's name.
    static void UpgradeEvent(const std::string& upgradeType, int level);
    // A quest's start as a level start tagged with the level index and the quest's name; the same tag twice in a
    // row is sent once.
    static void QuestStart(const std::string& questName);
    static void QuestComplete(const std::string& questName);

private:
    void ApplyState(::GameState state);

    float timeToNextGameTimeSave = TIME_SAVE_DELAY;
    platform::Subscription stateChanged;
};
