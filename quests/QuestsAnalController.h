#pragma once
#include "frame/prefs/PlayerPrefsIntValue.h"
#include "frame/states/GameState.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

class BaseQuest;
class InGameControllerBase;
class QuestsController;

// Reports each tracked quest's start and completion to the analytics once per level, also across restarts: the
// index of the last reported start is kept in the preferences until the level ends.
class QuestsAnalController {
public:
    explicit QuestsAnalController(QuestsController& ctrl);
    QuestsAnalController(const QuestsAnalController&) = delete;
    QuestsAnalController& operator=(const QuestsAnalController&) = delete;

    void StartTrackQuest(const BaseQuest& quest, int questIndex);
    void CompleteTrackQuest(const BaseQuest& quest, int questIndex);
    int TrackedQuestIndex() const { return trackedQuestIndex.Value(); }

private:
    void OnActiveQuestChanged();
    void Walk(bool finished);
    void OnChangeInGameState(GameState state);

    QuestsController& questsController;
    platform::Ref<InGameControllerBase> inGameController;
    PlayerPrefsIntValue trackedQuestIndex{"PP_Aqtx", -1};
    bool skipUpdates = false;
    platform::Subscription activeChanged, stateChanged;
};
