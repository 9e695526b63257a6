/*
 * Keeps the save instances of the active biome and decides when they are loaded and written.
 * SetGameController reloads them when the biome changes, then starts a timed routine that visits
 * one instance per delay and subscribes to the game state, so that a finished level writes them
 * all. Changed savers wait in their instance's pending table; before a write they rebuild their
 * records, and the instance then goes to its next copy. A failed write flags the instance, so a
 * later turn tries it again even if nothing else has changed.
 */
#include "frame/save/SavesController.h"

#include "frame/Game.h"
#include "frame/GlobalConstants.h"
#include "frame/levels/LevelsController.h"
#include "frame/save/SavableObjectBase.h"
#include "frame/states/InGameControllerBase.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"

#include <charconv>
#include <filesystem>

namespace {

void CreateInstances(std::vector<GameSaveData>& datas) {
    datas.clear();
    datas.reserve(SavesController::SAVE_DATA_COUNT);
    // Each section belongs to exactly one instance, and the fourth holds five of them. The flags
    // decide the mask in the file names, so regrouping them would leave existing files unfound.
    datas.emplace_back(true, false, false, false, false, false, false, false, false);
    datas.emplace_back(false, true, false, false, false, false, false, false, false);
    datas.emplace_back(false, false, true, false, false, false, false, false, false);
    datas.emplace_back(false, false, false, true, true, false, true, true, true);
    datas.emplace_back(false, false, false, false, false, true, false, false, false);
}

// Builds the records of the pending savers into the instance and empties the pending table; returns the savers
// it took. A saver that marks itself again while building its record lands in the fresh table.
GameSaveData::SaverTable CollectWaitedSavers(GameSaveData& data) {
    GameSaveData::SaverTable savers = std::move(data.WaitedSavers);
    // A moved-from table has no guaranteed content, so it is cleared before a saver can mark
    // itself again.
    data.WaitedSavers.Clear();
    for (const auto& [name, saver] : savers.Entries())
        if (SavableObjectBase* s = saver.Get()) s->UpdateSavableData();
    return savers;
}

}  // namespace

// The routine and the subscription both use this object, so they have to end before it does.
SavesController::~SavesController() {
    ClearInGameController();
}

// The pointer leads into the vector that Load rebuilds, so it must not be kept across a change of
// biome.
GameSaveData* SavesController::GetSpecificData(int mask) {
    for (auto& data : saveDatas)
        if (data.SpecificOnPattern(mask)) return &data;
    return nullptr;
}

void SavesController::SetGameController(InGameControllerBase* controller) {
    ::LevelsController* levels = Game::LevelsController();
    int biom = levels ? levels->GetActiveBiomIndex() : 0;
    // Within one biome the records in memory carry over from level to level; the files are read
    // again only when the index differs.
    if (biom != biomIndex) {
        biomIndex = biom;
        Load();
    }
    ClearInGameController();
    if (!controller) return;
    inGameController = controller;
    // Bound to the controller, so it ends with the scene; started from the controller's Awake, before it is enabled.
    autoSaveRoutine_ = platform::Routines::StartOn(controller, AutoSaveRoutine());
    stateChanged_ = controller->OnChangeInGameState.Subscribe([this](GameState state) { OnGameStateChanged(state); });
}

// The routine is stopped while inGameController is still set, since that handle tells whether the
// routine can still be running.
void SavesController::ClearInGameController() {
    // Without its controller the routine has already ended with it.
    if (autoSaveRoutine_ && inGameController) platform::Routines::Stop(autoSaveRoutine_);
    autoSaveRoutine_ = {};
    stateChanged_.Reset();
    inGameController = nullptr;
    for (auto& data : saveDatas)
        data.WaitedSavers.Clear();
}

void SavesController::OnGameStateChanged(GameState state) {
    if (state != GameState::Finished) return;
    // The records of the sections that the next level of the biome reads are collected before the pending savers
    // are dropped; the other sections are emptied below anyway.
    for (auto& data : saveDatas)
        CollectWaitedSavers(data);
    ClearInGameController();
    // Instances with nothing pending are written too, so that the emptied sections reach the files
    // and old records do not return with the next load.
    for (auto& data : saveDatas) {
        data.WhenLevelFinished();
        Save(data);
    }
}

void SavesController::Load() {
    namespace fs = std::filesystem;
    // New instances also drop the counters and kept flags that belonged to the previous biome's
    // files.
    CreateInstances(saveDatas);
    // Save sets this key after a successful write; without it no files are looked for.
    if (!platform::Prefs::HasKey(GlobalConstants::SAVE_SCENE_PREFIX_NEW)) return;
    const std::string& folder = platform::DataFolder::Path();
    for (auto& data : saveDatas) {
        auto keep = [&](int copy, const std::string& name, const std::string& why) {
            platform::Log::Error("The save copy {0} cannot be read ({1}); it is kept as it is in this run", name, why);
            data.keptCopies[copy] = true;
        };
        bool anyCopy = false;
        for (int copy = 0; copy < GameSaveData::AUTO_SAVE_MAX_COUNT; ++copy) {
            std::string name = data.GetAutoSaveName(biomIndex, copy);
            std::error_code ec;
            fs::file_status status = fs::status(fs::path(folder) / name, ec);
            if (!fs::exists(status)) continue;
            anyCopy = true;
            // An empty copy is only logged, so the rotation may overwrite it, while something that
            // is not a regular file is passed by for the run.
            if (!fs::is_regular_file(status))
                keep(copy, name, "not a regular file");
            else if (fs::file_size(fs::path(folder) / name, ec) == 0 && !ec)
                platform::Log::Error("The save copy {0} is empty; it is skipped", name);
        }
        std::vector<std::string> names = data.GetSavesNamesByDescending(biomIndex, folder);
        bool loaded = false;
        for (const std::string& name : names) {
            // The names come sorted by time, so the copy number is found again by rebuilding each
            // name; the kept flags and the counter are indexed by it.
            int copy = 0;
            while (copy < GameSaveData::AUTO_SAVE_MAX_COUNT && data.GetAutoSaveName(biomIndex, copy) != name)
                ++copy;
            std::string bytes, error;
            platform::ReadStatus read = platform::ReadRegularFile((fs::path(folder) / name).string(), bytes,
                                                                  GameSaveData::MAX_FILE_BYTES, &error);
            if (read == platform::ReadStatus::Missing) {
                platform::Log::Error("File not found");
                continue;
            }
            // Only a copy whose bytes could not be read is kept; one that was read and then
            // rejected stays open to overwriting.
            if (read == platform::ReadStatus::Failed) {
                keep(copy, name, error);
                continue;
            }
            std::string problem;
            if (data.LoadFromBytes(
                    std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), &problem)) {
                // The next write goes to the copy after this one, so the copy read is the last overwritten.
                data.autoSaveCounter = copy;
                loaded = true;
                break;
            }
            platform::Log::Error("The save copy {0} is skipped: {1}", name, problem);
            // The failed copy may have filled some sections already. They must be emptied, because
            // a zero count in the next copy would not replace them and the two copies would mix.
            data.Clear();
        }
        if (!loaded && anyCopy)
            platform::Log::Error("No copy of the save file {0} could be read; its records start fresh",
                                 data.GetAutoSaveName(biomIndex, 0));
    }
}

platform::Routine SavesController::AutoSaveRoutine() {
    size_t index = 0;
    co_await platform::RealSeconds{AUTO_SAVE_DELAY};
    while (true) {
        InGameControllerBase* controller = inGameController.Get();
        if (controller && controller->GameState() == GameState::InGame && index < saveDatas.size())
            AutoSave(saveDatas[index]);
        // The index moves on even when nothing was saved, so a given instance has its turn once
        // every SAVE_DATA_COUNT delays.
        index = (index + 1) % SAVE_DATA_COUNT;
        co_await platform::RealSeconds{AUTO_SAVE_DELAY};
    }
}

void SavesController::AutoSave(GameSaveData& data) {
    // The flag lets in an instance whose last write failed although no saver is pending.
    if (data.WaitedSavers.Empty() && !data.unsavedRecords) return;
    // Collecting empties the pending table, so the savers are held here until the write is known
    // to have worked. On failure they go back, except for names that were marked again meanwhile.
    GameSaveData::SaverTable collected = CollectWaitedSavers(data);
    if (Save(data)) return;
    // The write failed: the savers stay pending for the instance's next turn.
    for (const auto& [name, saver] : collected.Entries())
        if (!data.WaitedSavers.Contains(name)) data.WaitedSavers.Set(name, saver);
}

bool SavesController::Save(GameSaveData& data) {
    // SaveNextCopy advances the counter before writing, so the old value is needed to undo that:
    // from 1, a failed write of copy 2 goes back to 1.
    int counter = data.autoSaveCounter;
    std::string error;
    std::string name = data.SaveNextCopy(platform::DataFolder::Path(), biomIndex, &error);
    if (name.empty()) {
        // The next attempt takes the same copy again, so the rotation keeps its oldest copy for overwriting.
        data.autoSaveCounter = counter;
        data.unsavedRecords = true;
        platform::Log::Error("Can't write the save file {0}: {1}",
                             data.GetAutoSaveName(biomIndex, (counter + 1) % GameSaveData::AUTO_SAVE_MAX_COUNT), error);
        return false;
    }
    data.unsavedRecords = false;
    platform::Prefs::SetInt(GlobalConstants::SAVE_SCENE_PREFIX_NEW, 1);
    platform::Prefs::SetString(GlobalConstants::SAVE_LAST_SAVE_TIME, std::to_string(DateTime::Now().ToBinary()));
    platform::Prefs::Save();
    return true;
}

int64_t SavesController::GetLastSaveTimeInt64() const {
    std::string text = platform::Prefs::GetString(GlobalConstants::SAVE_LAST_SAVE_TIME);
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number, so "12x" is logged and gives 0, while an empty text gives
    // 0 without a log.
    if (ec != std::errc() || end != text.data() + text.size()) {
        if (!text.empty()) platform::Log::Error("The last save time \"{0}\" is not a number", text);
        return 0;
    }
    return value;
}

DateTime SavesController::GetLastSaveTime() const {
    int64_t value = GetLastSaveTimeInt64();
    // Zero stands for no usable time and becomes a default DateTime.
    return value == 0 ? DateTime{} : DateTime::FromBinary(value);
}

void SavesController::Clear() {
    // No index of zero or more equals -1, so the next SetGameController with such an index loads
    // from the files again.
    biomIndex = -1;
    ClearInGameController();
    // This empties the records in memory only; the files are not touched here.
    for (auto& data : saveDatas)
        data.Clear();
}
