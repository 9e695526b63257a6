/*
 * Turns the player's one level index into a level, a biome and a displayed number, over game
 * biomes followed by a repeating endgame biome. The sequence starts as a copy of the authored
 * config, may be replaced by the kit's remote text, and only then is the saved index migrated.
 * Loads go to the loading controller, whose events return through OnLoadingEvent to update the
 * current level. activeBiom_ points into gameBioms or at endgameBiom, so code that rebuilds the
 * list must reset it.
 */
#include "frame/levels/LevelsController.h"

#include "frame/Game.h"
#include "frame/GameConfig.h"
#include "frame/PlayerData.h"
#include "frame/helpers/ActionExtensions.h"
#include "frame/kit/Tovik.h"
#include "frame/levels/LevelsWithBiomsConfig.h"
#include "frame/levels/LoadingController.h"
#include "frame/levels/RateUsController.h"
#include "frame/remote/RemoteJson.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <algorithm>

// Names are looked up in the config asset, not in the live sequence. Unknown ones are logged and
// dropped: of three names with one unknown, two levels remain and the levels after it move one
// index earlier.
BiomInfo LevelsController::BiomInfoData::ConverToBiom(const LevelsWithBiomsConfig* config) const {
    BiomInfo biom;
    biom.Name = Name;
    for (const auto& levelName : Levels) {
        LevelInfo* level = config ? config->FindLevelInfo(levelName) : nullptr;
        if (level)
            biom.Levels.push_back(level);
        else
            platform::Log::Error("Parce levels info, unnown: " + levelName);
    }
    return biom;
}

LevelsController::LevelsController() : biomsCount(BIOMS_COUNT_KEY, 0) {
    if (auto* loading = Game::LoadingController()) {
        beforeLoad_ = loading->OnBeforeSceleLoad.Subscribe(
            [this](LevelInfo* level) { OnLoadingEvent(level, OnBeforeSceneLoad); });
        loaded_ = loading->OnSceleLoaded.Subscribe([this](LevelInfo* level) { OnLoadingEvent(level, OnSceneLoaded); });
    }
    SetFromLevelsConfig();
}

void LevelsController::SetFromLevelsConfig() {
    GameConfig* gameConfig = Game::GameConfig();
    config_ = gameConfig ? gameConfig->LevelsConfig : nullptr;
    gameBioms.clear();
    activeBiom_ = nullptr;
    if (!config_) {
        platform::Log::Error("LevelsController: GameConfig has no LevelsConfig");
        return;
    }
    for (const auto& biom : config_->GameBioms())
        gameBioms.push_back(biom.CloneBiom());
    endgameBiom = config_->EndgameBiom();
}

void LevelsController::OnTovikInitialized() {
    // The remote list comes first, so that the migration counts the biomes actually in play.
    ApplyRemoteLevels(Tovik::gameConfig().levels);
    MigrateLevelIndex();
}

void LevelsController::ApplyRemoteLevels(const std::string& text) {
    if (text.empty()) return;
    std::string error;
    auto data = ReadRemoteRecord<LevelsData>(text, &error, "Parce levels info");
    if (!data) {
        platform::Log::Error("Parce levels info: {0}", error);
        return;
    }
    // An absent or empty GameBioms keeps the present list; the endgame biome is replaced
    // independently of it.
    if (data->GameBioms && !data->GameBioms->empty()) {
        gameBioms.clear();
        activeBiom_ = nullptr;
        for (const auto& entry : *data->GameBioms) {
            if (entry.IsEmpty()) {
                platform::Log::Error("Parce levels info, empty biome!");
                continue;
            }
            gameBioms.push_back(entry.ConverToBiom(config_));
        }
    }
    if (data->EndgameBiom) {
        if (data->EndgameBiom->IsEmpty()) {
            platform::Log::Error("Parce levels info, empty end biome!");
        } else {
            endgameBiom = data->EndgameBiom->ConverToBiom(config_);
            activeBiom_ = nullptr;
        }
    }
    // Looked up again, because the old pointer may have led into the list just rebuilt.
    if (levelInfo) activeBiom_ = GetBiomOfLevel(levelInfo);
}

// A player in the endgame repeat has an index past the game biomes; when biomes are added, that
// index is pulled back to the first new level. With biomes of 5, 5 and 5 levels and a stored count
// of 2, sum is 10: index 14 becomes 10, index 7 stays. If the list got shorter, the larger stored
// count is kept.
void LevelsController::MigrateLevelIndex() {
    int stored = biomsCount.Value();
    int now = static_cast<int>(gameBioms.size());
    if (stored >= now) return;
    PlayerData* player = Game::PlayerData();
    if (player && player->CurrentLevelIndex() > 0) {
        // Zero together with progress is treated as no count saved yet, and only the last biome is
        // taken as new.
        if (stored == 0) {
            stored = now - 1;
            biomsCount.SetValue(stored);
        }
        int sum = 0;
        for (int i = 0; i < stored && i < now; ++i)
            sum += gameBioms[i].LevelCount();
        if (player->CurrentLevelIndex() >= sum) player->SetCurrentLevelIndex(sum);
    }
    biomsCount.SetValue(now);
}

int LevelsController::PlayerIndex() const {
    PlayerData* player = Game::PlayerData();
    return player ? player->CurrentLevelIndex() : 0;
}

int LevelsController::GameLevelsCount() const {
    int sum = 0;
    for (const auto& biom : gameBioms)
        sum += biom.LevelCount();
    return sum;
}

LevelInfo* LevelsController::GetDesiredLevelInfo() const {
    return GetLevelAt(PlayerIndex());
}

// Game biomes use up the index in order and the rest wraps round the endgame biome. With game
// biomes of 3 and 2 levels and 4 endgame levels, index 10 leaves 5, and 5 % 4 gives endgame level
// 1. A negative index counts as 0. The result can be null, so callers must check it.
LevelInfo* LevelsController::GetLevelAt(int index) const {
    int remaining = std::max(index, 0);
    for (const auto& biom : gameBioms) {
        if (remaining < biom.LevelCount()) return biom.Levels[remaining];
        remaining -= biom.LevelCount();
    }
    if (endgameBiom.LevelCount() > 0) return endgameBiom.Levels[remaining % endgameBiom.LevelCount()];
    // Nothing to repeat: stay on the last level of the game biomes.
    for (auto it = gameBioms.rbegin(); it != gameBioms.rend(); ++it)
        if (it->LevelCount() > 0) {
            platform::Log::Error("LevelsController: the endgame biome has no levels, level {0} plays {1}", index,
                                 it->Levels.back() ? it->Levels.back()->Name() : std::string("(none)"));
            return it->Levels.back();
        }
    platform::Log::Error("LevelsController: there are no levels");
    return nullptr;
}

// The first game biome holding the level wins; a level found in none of them gets the endgame
// biome, even if it is not there either.
const BiomInfo* LevelsController::GetBiomOfLevel(const LevelInfo* level) const {
    for (const auto& biom : gameBioms)
        if (std::find(biom.Levels.begin(), biom.Levels.end(), level) != biom.Levels.end()) return &biom;
    return &endgameBiom;
}

void LevelsController::SetCurrent(LevelInfo* level) {
    levelInfo = level;
    activeBiom_ = GetBiomOfLevel(level);
}

int LevelsController::GetActiveBiomIndex() const {
    return GetActiveBiomIndex(PlayerIndex());
}

// Each full endgame round counts as one more biome. With the 3, 2 and 4 levels of GetLevelAt's
// example, index 10 leaves 5 and 2 + 5 / 4 gives 3, so the result can lie beyond gameBioms.
int LevelsController::GetActiveBiomIndex(int levelIndex) const {
    int remaining = levelIndex;
    for (size_t i = 0; i < gameBioms.size(); ++i) {
        remaining -= gameBioms[i].LevelCount();
        if (remaining < 0) return static_cast<int>(i);
    }
    int biomCount = static_cast<int>(gameBioms.size());
    if (endgameBiom.LevelCount() == 0) return biomCount;
    return biomCount + remaining / endgameBiom.LevelCount();
}

// Counts the levels before the index, leaving out map levels. Take 5 game and 4 endgame levels
// with one map in each part, the endgame map last: index 14 gives 4 from the game part, then 9
// more indices make two rounds of 3 and one single level, 4 + 6 + 1 = 11.
int LevelsController::GetVisualLevelId(int levelIndex) const {
    if (levelIndex <= 0) return 0;
    int gameLevels = GameLevelsCount();
    int visual = 0;
    for (int i = 0; i < std::min(levelIndex, gameLevels); ++i) {
        const LevelInfo* level = GetLevelAt(i);
        if (level && level->GameType != GameType::MapMeta) ++visual;
    }
    int pastGame = levelIndex - gameLevels;
    int cycle = endgameBiom.LevelCount();
    if (pastGame <= 0 || cycle == 0) return visual + std::max(pastGame, 0);
    int perCycle = cycle - endgameBiom.CountOfGameType(GameType::MapMeta);
    visual += (pastGame / cycle) * perCycle;
    for (int i = 0; i < pastGame % cycle; ++i)
        if (endgameBiom.Levels[i] && endgameBiom.Levels[i]->GameType != GameType::MapMeta) ++visual;
    return visual;
}

bool LevelsController::IsMapLevelId(int levelId) const {
    const LevelInfo* level = GetLevelAt(levelId);
    return level && level->GameType == GameType::MapMeta;
}

// Leaves out map levels as GetVisualLevelId does, so the result is not an index for GetLevelAt.
int LevelsController::GetBiomStartLevelIndex(int biomId) const {
    int count = 0;
    for (int i = 0; i < biomId && i < static_cast<int>(gameBioms.size()); ++i)
        count += gameBioms[i].LevelCount() - gameBioms[i].CountOfGameType(GameType::MapMeta);
    return count;
}

bool LevelsController::ShowsMapBefore() const {
    int index = PlayerIndex();
    int position = 0;
    for (const auto& biom : gameBioms)
        for (const LevelInfo* level : biom.Levels) {
            // Compares before incrementing, so the player's own level is examined too: with index
            // 2, positions 0 to 2 are checked and 3 ends the search.
            if (position++ > index) return false;
            if (level && level->GameType == GameType::MapMeta) return true;
        }
    return false;
}

// Returns the first position, so a level listed twice reports the earlier one and an endgame level
// its place in the first round.
int LevelsController::GetLevelId(const LevelInfo* level) const {
    int position = 0;
    for (const auto& biom : gameBioms)
        for (const LevelInfo* candidate : biom.Levels) {
            if (candidate == level) return position;
            ++position;
        }
    for (const LevelInfo* candidate : endgameBiom.Levels) {
        if (candidate == level) return position;
        ++position;
    }
    platform::Log::Error("Can't find LevelId for: " + (level ? level->Name() : std::string("(none)")) +
                         " return PlayerData.CurrentLevelIndex ");
    return PlayerIndex();
}

void LevelsController::LoadNext(bool withRateUs, bool withAds) {
    // Read now, as the load may start later from the rate-us callback. Neither a load from the
    // start scene nor one after a shown rate-us popup allows ads.
    bool fromStartScene = platform::Engine::Current().Scenes().ActiveSceneName() == START_SCENE;
    SetCurrent(GetDesiredLevelInfo());
    LevelInfo* level = levelInfo;
    if (!level) {
        platform::Log::Error("LevelsController.LoadNext: there is no level to load");
        return;
    }
    auto load = [level](bool allowAds) {
        if (auto* loading = Game::LoadingController()) loading->LoadScene(level, LoadingAdsOptions{allowAds});
    };
    if (withRateUs) {
        RateUsController::ShowIfNeed(
            [load, withAds, fromStartScene](bool shown) { load(withAds && !fromStartScene && !shown); });
    } else {
        load(withAds && !fromStartScene);
    }
}

void LevelsController::CompleteCurrent() {
    bool fromStartScene = platform::Engine::Current().Scenes().ActiveSceneName() == START_SCENE;
    // The index moves before the event, so subscribers see the new progress; in the start scene
    // only the event is raised.
    if (!fromStartScene)
        if (PlayerData* player = Game::PlayerData()) player->IncreaseCurrentLevelIndex();
    OnCurrentCompleted.Raise();
}

void LevelsController::RestartLevel() {
    if (auto* loading = Game::LoadingController()) loading->RestartScene();
}

void LevelsController::LoadMapMeta() {
    LevelInfo* map = config_ ? config_->MapMetaInfo() : nullptr;
    if (!map) {
        platform::Log::Error("LevelsController.LoadMapMeta: there is no world-map level");
        return;
    }
    if (auto* loading = Game::LoadingController()) loading->LoadScene(map);
}

// Sets the current level before relaying, so subscribers find Current() and ActiveBiom() matching
// the event. This also covers loads that bypass LoadNext, such as the world map.
void LevelsController::OnLoadingEvent(LevelInfo* level, const platform::Event<LevelInfo*>& relay) {
    SetCurrent(level);
    ActionExtensions::SafeInvoke(relay, level);
}
