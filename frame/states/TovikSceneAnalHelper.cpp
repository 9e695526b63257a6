/*
 * Turns level states, currency changes, upgrades and quests into kit events and keeps the level's
 * play time. Start subscribes to the in-game controller, and ApplyState passes its states to
 * SendLevelStarted and SendLevelCompleted, which open and close the timer that LateUpdate advances
 * and stores. A stored time is taken up again only when the stored level name matches the current
 * one. Quests use their own tag and running number in the preferences, apart from the timer.
 */
#include "frame/states/TovikSceneAnalHelper.h"

#include "frame/Game.h"
#include "frame/GlobalConstants.h"
#include "frame/PlayerData.h"
#include "frame/kit/Tovik.h"
#include "frame/levels/LevelInfo.h"
#include "frame/levels/LevelsController.h"
#include "frame/states/InGameContext.h"
#include "frame/states/InGameControllerBase.h"
#include "frame/states/LevelAddOns.h"
#include "platform/core/Engine.h"
#include "platform/core/Prefs.h"
#include "platform/core/Registration.h"
#include "platform/core/RunState.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

#include <fmt/format.h>

#include <cmath>

BLOCKYARD_REGISTER(TovikSceneAnalHelper);

namespace {
// The level being timed, shared by the scenes of one run.
struct LevelTimer {
    // True from SendLevelStarted to SendLevelCompleted; both test it to ignore repeated calls, and
    // LateUpdate counts only while it is set.
    bool started = false;
    // Fixed at the start, so the completion event carries the same number even if the player's
    // level index has moved on by then.
    int index = 0;
    float gameTime = 0;
};
LevelTimer& Timer() {
    return platform::RunState::Get<LevelTimer>();
}
int LevelIndex() {
    const ::PlayerData* player = Game::PlayerData();
    return player ? player->CurrentLevelIndex() : 0;
}
}  // namespace

// The tutorial funnel comes above the frame: the composition root says how it is made.
void TovikSceneAnalHelper::Awake() {
    LevelAddOns::Add(LevelAddOns::Get().tutorAnalytics, gameObject());
}

void TovikSceneAnalHelper::Start() {
    auto* controller = InGameContext::Find<InGameControllerBase>();
    if (!controller) return;
    stateChanged = controller->OnChangeInGameState.Subscribe([this](::GameState s) { ApplyState(s); });
    // The subscription reports only later changes, so the state the controller is already in has
    // to be applied by hand.
    ApplyState(controller->GameState());
}

void TovikSceneAnalHelper::ApplyState(::GameState state) {
    // Either state may be the first one seen. When InGame follows PrepareGame, the second call
    // finds the timer started and sends nothing.
    if (state == ::GameState::PrepareGame || state == ::GameState::InGame)
        SendLevelStarted();
    else if (state == ::GameState::Finished)
        SendLevelCompleted();
}

void TovikSceneAnalHelper::LateUpdate() {
    LevelTimer& timer = Timer();
    if (!timer.started) return;
    const float dt = platform::Time::unscaledDeltaTime();
    timer.gameTime += dt;
    timeToNextGameTimeSave -= dt;
    if (timeToNextGameTimeSave > 0) return;
    // Saving at intervals limits disk writes; a sudden exit loses about the last two seconds of
    // play time.
    timeToNextGameTimeSave = TIME_SAVE_DELAY;
    platform::Prefs::SetFloat(GlobalConstants::ANAL_GAME_TIME, timer.gameTime);
    platform::Prefs::Save();
}

bool TovikSceneAnalHelper::IsStarted() {
    return Timer().started;
}

float TovikSceneAnalHelper::CurrentGameTime() {
    return Timer().gameTime;
}

std::string TovikSceneAnalHelper::GetLevelName() {
    auto* levels = Game::LevelsController();
    const LevelInfo* level = levels ? levels->Current() : nullptr;
    std::string name = level ? level->Name() : "";
    if (name.empty()) name = platform::Engine::Current().Scenes().ActiveSceneName();
    // The name holds the index as it stands, while the started event's number is one higher: index
    // 4 gives a name starting with "4_" and the number 5.
    return fmt::format("{0}_{1}", LevelIndex(), name);
}

int TovikSceneAnalHelper::RoundedSeconds(float seconds) {
    // nearbyint follows the current rounding mode, by default to nearest with ties to even: 2.5
    // gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(seconds));
}

void TovikSceneAnalHelper::SendLevelStarted() {
    LevelTimer& timer = Timer();
    if (timer.started) return;
    timer.started = true;
    timer.index = LevelIndex() + 1;
    const std::string name = GetLevelName();
    // A time stored for another level must not carry over, so a missing or different name stores
    // the new name together with a zero time.
    if (!platform::Prefs::HasKey(GlobalConstants::ANAL_GAME_TIME_LEVEL_NAME) ||
        platform::Prefs::GetString(GlobalConstants::ANAL_GAME_TIME_LEVEL_NAME) != name) {
        platform::Prefs::SetString(GlobalConstants::ANAL_GAME_TIME_LEVEL_NAME, name);
        timer.gameTime = 0;
        platform::Prefs::SetFloat(GlobalConstants::ANAL_GAME_TIME, 0);
        platform::Prefs::Save();
    } else if (platform::Prefs::HasKey(GlobalConstants::ANAL_GAME_TIME)) {
        timer.gameTime = platform::Prefs::GetFloat(GlobalConstants::ANAL_GAME_TIME);
    }
    Tovik::trackEvent("stage_started", timer.index, 0, name);
}

void TovikSceneAnalHelper::SendLevelCompleted() {
    LevelTimer& timer = Timer();
    if (!timer.started) return;
    timer.started = false;
    // With both keys gone, the next start of the same level counts from zero. The timer's own
    // gameTime is left alone, as the event below still reads it.
    platform::Prefs::DeleteKey(GlobalConstants::ANAL_GAME_TIME);
    platform::Prefs::DeleteKey(GlobalConstants::ANAL_GAME_TIME_LEVEL_NAME);
    platform::Prefs::Save();
    Tovik::trackEvent("stage_completed", timer.index, RoundedSeconds(timer.gameTime), GetLevelName());
}

void TovikSceneAnalHelper::SoftIncome(int amount, int total, const std::string& place) {
    if (place.empty())
        Tovik::trackSoftIncome(amount, total);
    else
        Tovik::trackSoftIncome(amount, total, place);
}

void TovikSceneAnalHelper::SoftOutcome(int amount, int total, const std::string& place) {
    if (place.empty())
        Tovik::trackSoftOutcome(amount, total);
    else
        Tovik::trackSoftOutcome(amount, total, place);
}

void TovikSceneAnalHelper::TrackRewardedOffer(const std::string& offerName) {
    Tovik::trackRewardedOffer(offerName, "");
}

void TovikSceneAnalHelper::UpgradeEvent(const std::string& upgradeType, int level) {
    Tovik::trackEvent("UserUpgrade", level, LevelIndex(), upgradeType);
}

namespace {
constexpr const char* QUEST_NAME_KEY = GlobalConstants::ANAL_QUEST_NAME;
constexpr const char* QUEST_INDEX_KEY = GlobalConstants::ANAL_QUEST_INDEX;

// At least three digits of the level index.
std::string QuestTag(const std::string& questName) {
    // Index 7 and quest "Build" give "007_Build"; index 1234 keeps its four digits.
    return fmt::format("{0:03}_{1}", LevelIndex(), questName);
}
}  // namespace

void TovikSceneAnalHelper::QuestStart(const std::string& questName) {
    const std::string tag = QuestTag(questName);
    // Only the last started tag is stored, and it outlasts a restart. Starting A, A, B, A
    // therefore sends three events.
    if (platform::Prefs::GetString(QUEST_NAME_KEY) == tag) return;
    platform::Prefs::SetString(QUEST_NAME_KEY, tag);
    // The number counts the starts that were sent, across levels and runs; the first one gets 1.
    const int index = platform::Prefs::GetInt(QUEST_INDEX_KEY, 0) + 1;
    platform::Prefs::SetInt(QUEST_INDEX_KEY, index);
    platform::Prefs::Save();
    Tovik::trackLevelStarted(tag, index);
}

void TovikSceneAnalHelper::QuestComplete(const std::string& questName) {
    // Reads the number without raising it, so a completion carries that of the latest start, or 0
    // if no quest has been started.
    Tovik::trackLevelCompleted(QuestTag(questName), platform::Prefs::GetInt(QUEST_INDEX_KEY, 0), 0);
}
