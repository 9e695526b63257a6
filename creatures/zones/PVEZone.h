#pragma once
#include "creatures/ai/IMonsterZone.h"
#include "economy/constructions/IQuestProgress.h"
#include "frame/helpers/DateTime.h"
#include "frame/save/SavableObjectBase.h"
#include "frame/states/GameState.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "player/combat/CustomRespawnInfo.h"
#include "player/combat/HealthChangeEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Collider;
class VirtualCamera;
}  // namespace platform
class Chest;
class ChestConfig;
class OnTriggerObserver;
class PVEMonsterBase;
class PVEZonesData;
class UserUnit;

// A fighting area with a fixed set of monsters among its children. While one of them lives, a player inside one
// of its trigger observers fights: no mining, the backpack shrunk away, the fight movement state, the monsters'
// health bars shown. The last monster's death frees the player and drops the reward chest near him; with waves
// the monsters come back some time after the reward was handed over.
class PVEZone : public SavableObjectBase, public IQuestProgress, public IMonsterZone {
public:
    static constexpr float BACKPACK_SCALE_SECONDS = 0.5f;
    static constexpr float CHEST_GROW_SECONDS = 0.5f;
    static constexpr float AD_DELAY = 1;

    bool useCustomRespawn = false;
    CustomRespawnInfo customRespawnInfo;
    float showChestDelay = 1.5f;
    bool showCamera = true;
    platform::Ref<platform::VirtualCamera> chestCamera;
    float spawnRadius = 3;
    ChestConfig* rewardConfig = nullptr;
    bool useWaves = false;
    float wavesDelay = 300;
    ChestConfig* waveRewardConfig = nullptr;
    platform::Ref<platform::Transform> rewardPointTransform;

    template <class V>
    void Fields(V& v) {
        v("useCustomRespawn", useCustomRespawn);
        v("customRespawnInfo", customRespawnInfo);
        v("showChestDelay", showChestDelay);
        v("showCamera", showCamera);
        v("chestCamera", chestCamera);
        v("spawnRadius", spawnRadius);
        v("rewardConfig", rewardConfig);
        v("useWaves", useWaves);
        v("wavesDelay", wavesDelay);
        v("waveRewardConfig", waveRewardConfig);
        v("rewardPointTransform", rewardPointTransform);
    }

    platform::Event<> OnChangeQuestValue;
    platform::Event<> OnZoneCleared;

    // The first living monster, or none.
    PVEMonsterBase* GetFirstActiveMonster();
    bool IsPlayerInZone() const override { return !activeObservers.empty(); }
    // A monster lives.
    bool IsActive();
    bool IsEnded() const { return isEnded; }
    void SetIsEnded(bool value);
    bool IsZoneCleared() const { return isZoneCleared; }
    bool WaveActive() const { return waveActive; }
    // Scaled game time the next wave may start at; negative when none is due.
    float NextWaveTime() const { return nextWaveTime; }
    const std::vector<platform::Ref<PVEMonsterBase>>& Monsters() const { return activeMonsters; }
    // The reward chest standing now, or none.
    Chest* RewardChest() const { return rewardChest.Get(); }
    const platform::Vector3& LastChestPosition() const { return lastChestPosition; }
    // The preferences key of the next wave's time.
    std::string ZoneWavePrefsKey() const;

    int QuestDestinationValue() const override { return 1; }
    int QuestCurrentValue() const override { return isEnded ? 1 : 0; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    std::string GetSaveName() const override;
    void Load() override;
    void UpdateSavableData() override;
    int GetMask() override;
    std::shared_ptr<PVEZonesData> GetSaveData();

    // Where the reward chest goes: beside the player on the navigation mesh, else the default point.
    platform::Vector3 GetChestSpawnPoint(const platform::Vector3& playerPoint, const platform::Vector3& defaultPoint);

private:
    void Gather();
    void OnUnitEnter(OnTriggerObserver* observer, platform::Collider* other);
    void OnUnitExit(OnTriggerObserver* observer, platform::Collider* other);
    void HoldUnit(UserUnit* unit);
    void ReleaseUnit(UserUnit* unit);
    void SetFight(UserUnit* unit, bool on);
    void OnUnitDie(const HealthChangeEvent& change);
    void OnMonsterDie();
    void DisableZone(bool afterLoading);
    void SpawnReward(bool afterLoading);
    void StartNewWave(bool afterLoading);
    void OnGameState(GameState state);
    void ShowHealthBars(bool show);
    platform::Routine ShowChest(platform::Ref<Chest> chest);
    platform::Routine DelayedAdvertisement();

    std::vector<platform::Ref<OnTriggerObserver>> activeObservers;
    std::vector<platform::Ref<OnTriggerObserver>> observers;
    std::vector<platform::Ref<PVEMonsterBase>> activeMonsters;
    bool inert = false;
    bool isEnded = false;
    bool isZoneCleared = false;
    bool spawnGems = true;
    bool rewardTaken = false;
    float nextWaveTime = -1;
    bool waveActive = false;
    platform::Vector3 lastChestPosition{0};
    DateTime nextWavePrefsTime;
    // The player this zone holds in the fight, if any.
    platform::Ref<UserUnit> heldUnit;
    platform::Ref<Chest> rewardChest;
    std::vector<platform::Subscription> observerSubscriptions, monsterDeaths, chestSubscriptions;
    platform::Subscription playerDeath, gameState;
};
