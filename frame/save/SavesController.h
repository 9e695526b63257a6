#pragma once
#include "frame/helpers/DateTime.h"
#include "frame/save/GameSaveData.h"
#include "frame/states/GameState.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

#include <cstdint>
#include <vector>

class InGameControllerBase;

// Owns the five save instances of the active biome: reloads them when the biome changes, writes one changed
// instance every AUTO_SAVE_DELAY seconds of real time while the level is played, and empties and writes all of
// them when the level is finished.
class SavesController {
public:
    static constexpr float AUTO_SAVE_DELAY = 0.6f;
    static constexpr int SAVE_DATA_COUNT = 5;

    SavesController() = default;
    SavesController(const SavesController&) = delete;
    SavesController& operator=(const SavesController&) = delete;
    ~SavesController();

    // The first instance, in the order 0 to 4, sharing a bit with the mask; none before the first load.
    GameSaveData* GetSpecificData(int mask);
    // Called by each level scene's controller when it is created.
    void SetGameController(InGameControllerBase* controller);
    void ClearInGameController();
    void OnGameStateChanged(GameState state);

    // Creates the five instances anew and reads each from its newest readable copy of the biome's files.
    void Load();
    // Collects the pending savers' records and writes the instance; nothing when nothing is pending.
    void AutoSave(GameSaveData& data);
    // Writes the next copy of the instance; false (logged) when the file could not be written.
    bool Save(GameSaveData& data);

    // The last save time in the stored-time form, 0 when none was written.
    int64_t GetLastSaveTimeInt64() const;
    // The last save time as a local date; the zero date when none was written.
    DateTime GetLastSaveTime() const;
    // Forgets the biome and the level controller and empties every instance, so the next level scene reloads.
    void Clear();

    int BiomIndex() const { return biomIndex; }
    std::vector<GameSaveData>& SaveDatas() { return saveDatas; }
    InGameControllerBase* GameController() const { return inGameController.Get(); }

private:
    platform::Routine AutoSaveRoutine();

    std::vector<GameSaveData> saveDatas;
    int biomIndex = -1;
    platform::Ref<InGameControllerBase> inGameController;
    platform::RoutineHandle autoSaveRoutine_;
    platform::Subscription stateChanged_;
};
