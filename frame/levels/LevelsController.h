#pragma once
#include "frame/levels/BiomInfo.h"
#include "frame/prefs/PlayerPrefsIntValue.h"
#include "platform/core/Event.h"

#include <optional>
#include <string>
#include <vector>

class LevelsWithBiomsConfig;

// The level sequence: game biomes in play order, then an endgame biome whose levels repeat for ever. Maps the
// player's level index to a level and a biome index, loads levels through the loading screen and completes them.
class LevelsController {
public:
    static constexpr const char* BIOMS_COUNT_KEY = "BMS_CLDKN";
    static constexpr const char* START_SCENE = "Init";

    // The remote level list, as JSON: {"GameBioms": [{"Name", "Levels": [names]}], "EndgameBiom": {...}}.
    struct BiomInfoData {
        std::string Name;
        std::vector<std::string> Levels;

        bool IsEmpty() const { return Name.empty() || Levels.empty(); }
        BiomInfo ConverToBiom(const LevelsWithBiomsConfig* config) const;

        template <class V>
        void Fields(V& v) {
            v("Name", Name);
            v("Levels", Levels);
        }
    };
    struct LevelsData {
        std::optional<std::vector<BiomInfoData>> GameBioms;
        std::optional<BiomInfoData> EndgameBiom;

        template <class V>
        void Fields(V& v) {
            v("GameBioms", GameBioms);
            v("EndgameBiom", EndgameBiom);
        }
    };

    // Subscribes to the loading screen and builds the sequence from GameConfig.LevelsConfig.
    LevelsController();

    void OnTovikInitialized();
    // The same from a given remote text (tests and the kit).
    void ApplyRemoteLevels(const std::string& text);
    // Moves the player's index to the first added biome when biomes were added since the last check.
    void MigrateLevelIndex();

    void LoadNext(bool withRateUs, bool withAds);
    void CompleteCurrent();
    void RestartLevel();
    void LoadMapMeta();

    LevelInfo* Current() const { return levelInfo; }
    void SetCurrent(LevelInfo* level);
    const BiomInfo* ActiveBiom() const { return activeBiom_; }
    const std::vector<BiomInfo>& GameBioms() const { return gameBioms; }
    const BiomInfo& EndgameBiom() const { return endgameBiom; }

    LevelInfo* GetDesiredLevelInfo() const;
    LevelInfo* GetLevelAt(int levelIndex) const;
    const BiomInfo* GetBiomOfLevel(const LevelInfo* level) const;
    int GetActiveBiomIndex() const;
    int GetActiveBiomIndex(int levelIndex) const;
    int GetVisualLevelId(int levelIndex) const;
    bool IsMapLevelId(int levelId) const;
    int GetBiomStartLevelIndex(int biomId) const;
    bool ShowsMapBefore() const;
    int GetLevelId(const LevelInfo* level) const;

    platform::Event<LevelInfo*> OnSceneLoaded;
    platform::Event<LevelInfo*> OnBeforeSceneLoad;
    // The current level was completed: the progress is worth an upload now.
    platform::Event<> OnCurrentCompleted;

    std::vector<BiomInfo> gameBioms;
    BiomInfo endgameBiom;
    PlayerPrefsIntValue biomsCount;

private:
    void SetFromLevelsConfig();
    void OnLoadingEvent(LevelInfo* level, const platform::Event<LevelInfo*>& relay);
    int PlayerIndex() const;
    int GameLevelsCount() const;

    const LevelsWithBiomsConfig* config_ = nullptr;
    LevelInfo* levelInfo = nullptr;
    const BiomInfo* activeBiom_ = nullptr;
    platform::Subscription beforeLoad_;
    platform::Subscription loaded_;
};
