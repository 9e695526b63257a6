/*
 * Runs a fight zone from the first entry to repeated waves. Trigger observers among the children
 * report the player, who is held in fight mode while a monster lives. The last death ends the hold
 * and leads through DisableZone to SpawnReward, which places a chest or goes straight to
 * StartNewWave; an opened or emptied chest leads there too. Update revives the same monsters when
 * the time is up. Load enters this path at DisableZone with afterLoading set, which restores the
 * chest and the remaining wait without camera or advertisement.
 */
#include "creatures/zones/PVEZone.h"

#include "creatures/chests/Chest.h"
#include "creatures/chests/ChestConfig.h"
#include "creatures/zones/PVEMonsterBase.h"
#include "economy/backpack/BackPackController.h"
#include "frame/Game.h"
#include "frame/PlayerData.h"
#include "frame/landscape/LandscapeZoneConfig.h"
#include "frame/save/GameSaveData.h"
#include "frame/states/InGameContext.h"
#include "frame/states/InGameControllerBase.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Registration.h"
#include "platform/core/Time.h"
#include "platform/nav/NavMesh.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tweens.h"
#include "player/combat/HealthExtensions.h"
#include "player/combat/IUnitHealth.h"
#include "player/combat/PlayerHealthController.h"
#include "player/units/OnTriggerObserver.h"
#include "player/units/UnitMovementStatesController.h"
#include "player/units/UserUnit.h"
#include "progression/InterstitialsController.h"
#include "ui/haptics/VibrationEventConfig.h"
#include "ui/panels/GameUIController.h"
#include "ui/sound/SoundEventConfig.h"
#include "ui/widgets/UnitHealthBar.h"
#include "world/environment/EnvironmentConfig.h"
#include "world/mining/MiningUnit.h"

#include <algorithm>
#include <charconv>

BLOCKYARD_REGISTER(PVEZone);

namespace {

constexpr int PVE_ZONES_SECTION = 8;
// Squared length, so 0.01 means 0.1 units: a stored chest place nearer than that to the origin
// counts as none stored.
constexpr float CHEST_PLACE_SQR = 0.01f;
constexpr float NAV_SAMPLE_DISTANCE = 1;

// Health 0 without a reward, and the object off.
void SetDead(PVEMonsterBase* monster) {
    if (IUnitHealth* health = monster->Health()) HealthExtensions::SetHealth(health, 0, monster->gameObject());
    monster->gameObject()->SetActive(false);
}

}  // namespace

void PVEZone::Awake() {
    SavableObjectBase::Awake();
}

// The monsters and observers are the zone's children, made after the zone itself: gathered once all are there.
void PVEZone::Gather() {
    // The order found here matters beyond this method, because saved records name monsters by
    // their index in activeMonsters.
    for (PVEMonsterBase* monster : gameObject()->GetComponentsInChildren<PVEMonsterBase>())
        activeMonsters.emplace_back(monster);
    if (activeMonsters.empty()) {
        platform::Log::Error("There is no monsters in PVE zone named {0}!", gameObject()->Name());
        // Start, Update and OnDestroy all test this flag. An inert zone returns from Start before
        // the base Start and never schedules a wave.
        inert = true;
        return;
    }
    for (OnTriggerObserver* observer : gameObject()->GetComponentsInChildren<PVEZoneTriggerObserver>()) {
        observers.emplace_back(observer);
        observerSubscriptions.push_back(
            observer->OnEnter.Subscribe([this](OnTriggerObserver* o, platform::Collider* c) { OnUnitEnter(o, c); }));
        observerSubscriptions.push_back(
            observer->OnExit.Subscribe([this](OnTriggerObserver* o, platform::Collider* c) { OnUnitExit(o, c); }));
    }
}

// Monsters and wave time are made ready before the base Start because Load depends on both: it
// marks monsters by index, and a cleared zone reads nextWavePrefsTime in StartNewWave.
void PVEZone::Start() {
    Gather();
    if (inert) return;
    const std::string key = ZoneWavePrefsKey();
    if (platform::Prefs::HasKey(key)) {
        const std::string text = platform::Prefs::GetString(key);
        int64_t binary = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), binary);
        // The whole text has to be a number. "12x" yields 12 but stops before the x and is
        // refused, and an empty text gives an error.
        if (error != std::errc{} || end != text.data() + text.size()) {
            platform::Log::Error("The wave time {0} of the zone {1} does not read", text, gameObject()->Name());
            nextWavePrefsTime = DateTime{};
        } else {
            nextWavePrefsTime = DateTime::FromBinary(binary);
        }
    }
    if (auto* game = InGameContext::Find<InGameControllerBase>())
        gameState = game->OnChangeInGameState.Subscribe([this](GameState state) { OnGameState(state); });
    SavableObjectBase::Start();
    auto* ui = InGameContext::Find<GameUIController>();
    for (const auto& ref : activeMonsters) {
        PVEMonsterBase* monster = ref.Get();
        if (!monster) continue;
        // Subscribed after the base Start, so monsters that are already dead by then do not count
        // as kills in this run.
        if (IUnitHealth* health = monster->Health())
            monsterDeaths.push_back(health->OnDie().Subscribe([this](const HealthChangeEvent&) { OnMonsterDie(); }));
        UnitHealthBar* bar = ui && monster->Health() ? ui->SpawnHealthPanel(monster->Health()) : nullptr;
        monster->SetHealthBar(bar);
        if (bar) bar->Deactivate();
    }
}

void PVEZone::OnDestroy() {
    // The stored wave time is dropped here and when the level finishes, so it outlives only a run
    // that ended without reaching either. An inert zone has stored none.
    if (!inert) platform::Prefs::DeleteKey(ZoneWavePrefsKey());
    gameState.Reset();
}

void PVEZone::OnGameState(GameState state) {
    if (state != GameState::Finished) return;
    platform::Prefs::DeleteKey(ZoneWavePrefsKey());
    gameState.Reset();
}

// The zone's name followed by the level index, such as "Cave2" for Cave on level 2. Zones of one
// level need different names, or they would share a wave time.
std::string PVEZone::ZoneWavePrefsKey() const {
    const int level = Game::PlayerData() ? Game::PlayerData()->CurrentLevelIndex() : 0;
    return gameObject()->Name() + std::to_string(level);
}

PVEMonsterBase* PVEZone::GetFirstActiveMonster() {
    for (const auto& ref : activeMonsters)
        if (PVEMonsterBase* monster = ref.Get(); monster && monster->IsAlive()) return monster;
    return nullptr;
}

bool PVEZone::IsActive() {
    return GetFirstActiveMonster() != nullptr;
}

// Raises the quest event on a real change only. Load writes isEnded directly and so does not raise
// it.
void PVEZone::SetIsEnded(bool value) {
    if (isEnded == value) return;
    isEnded = value;
    OnChangeQuestValue.Raise();
}

void PVEZone::OnUnitEnter(OnTriggerObserver* observer, platform::Collider* other) {
    auto* unit = other ? other->GetComponent<UserUnit>() : nullptr;
    if (!unit) return;
    // Noted even when no monster lives, so that the later exit finds its entry. With overlapping
    // triggers A and B, the list goes A, then A B, then B after leaving A; the player is released
    // once B is left as well.
    activeObservers.emplace_back(observer);
    if (!IsActive()) return;
    HoldUnit(unit);
}

void PVEZone::OnUnitExit(OnTriggerObserver* observer, platform::Collider* other) {
    auto* unit = other ? other->GetComponent<UserUnit>() : nullptr;
    if (!unit) return;
    auto found = std::ranges::find_if(activeObservers, [observer](const auto& o) { return o.Get() == observer; });
    if (found != activeObservers.end()) activeObservers.erase(found);
    if (activeObservers.empty()) ReleaseUnit(unit);
}

void PVEZone::HoldUnit(UserUnit* unit) {
    heldUnit = unit;
    SetFight(unit, true);
    // Entering a second trigger comes through here again; dropping the old subscription keeps one
    // death handler at a time.
    playerDeath.Reset();
    if (auto* health = unit->gameObject()->GetComponent<PlayerHealthController>())
        playerDeath = health->OnDie().Subscribe([this](const HealthChangeEvent& e) { OnUnitDie(e); });
    ShowHealthBars(true);
}

// Only a player this zone holds: another zone's fight stays as it is.
void PVEZone::ReleaseUnit(UserUnit* unit) {
    if (!unit || heldUnit.Get() != unit) return;
    heldUnit = nullptr;
    SetFight(unit, false);
    playerDeath.Reset();
    ShowHealthBars(false);
}

// No mining, the backpack shrunk away and the fight movement state, or all back as it was.
void PVEZone::SetFight(UserUnit* unit, bool on) {
    if (auto* miner = unit->gameObject()->GetComponentInChildren<MiningUnit>()) miner->ForbidMine = on;
    if (auto* backpack = unit->gameObject()->GetComponentInChildren<BackPackController>())
        backpack->SetRootScale(platform::Vector3(on ? 0.0f : 1.0f), BACKPACK_SCALE_SECONDS);
    if (auto* states = unit->gameObject()->GetComponent<UnitMovementStatesController>()) states->SetOnPVE(on, this);
}

void PVEZone::ShowHealthBars(bool show) {
    for (const auto& ref : activeMonsters) {
        PVEMonsterBase* monster = ref.Get();
        // Dead monsters are skipped, so their bars are neither shown nor hidden from here.
        if (!monster || !monster->IsAlive()) continue;
        if (UnitHealthBar* bar = monster->HealthBar()) show ? bar->Show() : bar->Hide();
    }
}

void PVEZone::OnUnitDie(const HealthChangeEvent& change) {
    if (!useCustomRespawn) return;
    UserUnit* unit = heldUnit.Get();
    auto* health = unit ? unit->gameObject()->GetComponent<PlayerHealthController>() : nullptr;
    // The event's target is compared as an IHealth pointer, so the custom respawn goes only to the
    // player this zone holds.
    if (health && change.Target == static_cast<IHealth*>(health)) health->SetCustomRespawn(customRespawnInfo);
}

// Each death raises OnChange, but the rest waits for the last one. The zone is already marked as
// ended and the reward handled when OnZoneCleared goes out. Clearing a later wave raises
// OnZoneCleared again, while SetIsEnded stays quiet because the value is already true.
void PVEZone::OnMonsterDie() {
    OnChange.Raise();
    if (IsActive()) return;
    SetIsEnded(true);
    DisableZone(false);
    OnZoneCleared.Raise();
}

void PVEZone::DisableZone(bool afterLoading) {
    ReleaseUnit(InGameContext::Find<UserUnit>());
    isZoneCleared = true;
    SpawnReward(afterLoading);
}

// Chooses between the wave reward and the first-clear reward by waveActive, which StartNewWave
// resets; it must therefore not be called before the choice. Where there is nothing to give, the
// timer for the next wave starts at once. Where a chest stands, the timer waits for the player to
// open or empty it.
void PVEZone::SpawnReward(bool afterLoading) {
    ChestConfig* kind = nullptr;
    if (waveActive) {
        if (!waveRewardConfig) {
            StartNewWave(afterLoading);
            OnChange.Raise();
            return;
        }
        kind = waveRewardConfig;
    } else {
        kind = rewardConfig;
        // A first-clear chest is left out when its reward was taken, or when it holds no items and
        // its gems were already given out.
        if (!kind || rewardTaken || (!kind->HasRewardItems() && !spawnGems)) {
            StartNewWave(afterLoading);
            OnChange.Raise();
            return;
        }
    }
    UserUnit* player = InGameContext::Find<UserUnit>();
    const platform::Vector3 fallback =
        rewardPointTransform ? rewardPointTransform->position() : transform()->position();
    platform::Vector3 place = player ? GetChestSpawnPoint(player->transform()->position(), fallback) : fallback;
    // After a load the chest goes back to where it stood, not beside wherever the player is now.
    if (afterLoading && glm::dot(lastChestPosition, lastChestPosition) > CHEST_PLACE_SQR) place = lastChestPosition;
    lastChestPosition = place;

    Chest* chest = kind->CrateOne(place, platform::Quaternion(1, 0, 0, 0));
    if (!chest) {
        StartNewWave(afterLoading);
        OnChange.Raise();
        return;
    }
    chest->transform()->SetLocalScale(platform::Vector3(0));
    platform::Tweens::ScaleTo(chest->transform(), 1, CHEST_GROW_SECONDS);
    rewardChest = chest;
    chestSubscriptions.clear();
    if (waveActive) {
        chestSubscriptions.push_back(chest->OnOpened.Subscribe([this](Chest*) {
            chestSubscriptions.clear();
            StartNewWave(false);
        }));
    } else {
        // A chest opened but not emptied in an earlier run comes back without gems: opening sets
        // spawnGems to false, which is saved as ChestTaken and read back by Load.
        chest->SpawnLootStacks = spawnGems;
        chestSubscriptions.push_back(chest->OnOpened.Subscribe([this](Chest* opened) {
            spawnGems = false;
            OnChange.Raise();
            const bool items = opened->ChestConfig && opened->ChestConfig->HasRewardItems();
            // A chest without items is finished once opened. One with items keeps its
            // subscriptions, and OnRewardTaken starts the wave timer instead.
            if (!items) {
                chestSubscriptions.clear();
                StartNewWave(false);
            }
        }));
        chestSubscriptions.push_back(chest->OnRewardTaken.Subscribe([this](Chest*) {
            spawnGems = false;
            rewardTaken = true;
            OnChange.Raise();
            chestSubscriptions.clear();
            StartNewWave(false);
        }));
    }
    if (afterLoading) return;
    if (showCamera && chestCamera)
        StartRoutine(ShowChest(chest));
    else
        StartRoutine(DelayedAdvertisement());
}

platform::Vector3 PVEZone::GetChestSpawnPoint(const platform::Vector3& playerPoint,
                                              const platform::Vector3& defaultPoint) {
    // The first candidate with walkable ground within 1 unit wins, and the point on the mesh is
    // returned, not the candidate. With a radius of 2 and the player at (5, 0, 5), the tries are
    // (7, 0, 5), (3, 0, 5), (5, 0, 7) and (5, 0, 3). A player outside the zone gets no chest
    // beside him.
    if (!IsPlayerInZone()) return defaultPoint;
    // Right, left, ahead and behind him on the ground.
    const platform::Vector3 right(spawnRadius, 0, 0), ahead(0, 0, spawnRadius);
    for (const platform::Vector3& candidate :
         {playerPoint + right, playerPoint - right, playerPoint + ahead, playerPoint - ahead}) {
        platform::NavMeshHit hit;
        if (platform::NavMesh::SamplePosition(candidate, hit, NAV_SAMPLE_DISTANCE, platform::NavMesh::AllAreas))
            return hit.position;
    }
    return defaultPoint;
}

platform::Routine PVEZone::ShowChest(platform::Ref<Chest> chest) {
    platform::VirtualCamera* camera = chestCamera.Get();
    if (camera && chest) {
        camera->transform()->SetPosition(chest->transform()->position());
        camera->SetLookAt(chest->transform());
        camera->SetFollow(chest->transform());
        camera->gameObject()->SetActive(true);
    }
    // The advertisement is asked for one second before the camera goes back. A delay of 4 gives 3
    // seconds, the advertisement, then 1 more; a delay below 1 gives no first wait but still the
    // last second.
    co_await platform::Seconds{std::max(0.0f, showChestDelay - 1)};
    if (InterstitialsController* ads = Game::InterstitialsController())
        ads->ShowInterstitial(InterstitialType::PVEReward);
    co_await platform::Seconds{1};
    if (platform::VirtualCamera* cam = chestCamera.Get()) cam->gameObject()->SetActive(false);
}

platform::Routine PVEZone::DelayedAdvertisement() {
    co_await platform::Seconds{AD_DELAY};
    if (InterstitialsController* ads = Game::InterstitialsController())
        ads->ShowInterstitial(InterstitialType::PVEReward);
}

// Schedules the next wave in two clocks. nextWaveTime uses game time, which Update compares with,
// while the stored due time is in UTC, so that it still means something in another run. After a
// load nothing is stored; the wait is worked out from the time read in Start.
void PVEZone::StartNewWave(bool afterLoading) {
    waveActive = false;
    const DateTime now = DateTime::UtcNow();
    if (!afterLoading) {
        nextWaveTime = platform::Time::time() + wavesDelay;
        DateTime due = now;
        due.Ticks += static_cast<int64_t>(wavesDelay * static_cast<float>(DateTime::TICKS_PER_SECOND));
        platform::Prefs::SetString(ZoneWavePrefsKey(), std::to_string(due.ToBinary()));
        return;
    }
    float delay = 0;
    const int64_t left = nextWavePrefsTime.ToUniversalTime().Ticks - now.Ticks;
    if (left > 0) {
        // With a wavesDelay of 60, a player who left with 40 seconds to go and is back 15 seconds
        // later waits 25. The cap keeps a device clock that was set back from making the wait
        // longer than wavesDelay. A time already past leaves the delay at 0.
        delay = std::min(wavesDelay, static_cast<float>(left) / static_cast<float>(DateTime::TICKS_PER_SECOND));
        nextWavePrefsTime = now;
    }
    nextWaveTime = platform::Time::time() + delay;
}

void PVEZone::Update() {
    // A negative nextWaveTime means that no wave is scheduled. Monsters do not rise while the
    // player is in the zone; an overdue wave waits until he has left.
    if (inert || !useWaves || waveActive || nextWaveTime < 0 || IsActive() || IsPlayerInZone()) return;
    if (platform::Time::time() < nextWaveTime) return;
    // The last monster killed is still sinking for about 3 seconds, and reviving it then would
    // clash with Hide. So the wave waits until every object is off.
    for (const auto& ref : activeMonsters)
        if (PVEMonsterBase* monster = ref.Get(); monster && monster->gameObject()->activeSelf()) return;
    for (const auto& ref : activeMonsters)
        if (PVEMonsterBase* monster = ref.Get()) monster->Ressurect();
    // Blocks further waves until StartNewWave sets a time again.
    nextWaveTime = -1;
    waveActive = true;
}

std::string PVEZone::GetSaveName() const {
    return "s" + gameObject()->Name();
}

int PVEZone::GetMask() {
    return GameSaveData::SectionMask(PVE_ZONES_SECTION);
}

void PVEZone::Load() {
    GameSaveData* data = GetSpecificSaveData();
    const auto record = data && data->PveZones ? data->PveZones->Find(GetSaveName()) : nullptr;
    if (!record) return;
    // Saved flags are matched to monsters by index, so a different count makes them meaningless
    // and the whole record is skipped. A completed record needs no flags and is accepted whatever
    // the count.
    if (!record->Completed && record->Monsters && record->Monsters->size() != activeMonsters.size()) {
        platform::Log::Error("The saved zone {0} names {1} monsters, the level has {2}; the record is skipped",
                             GetSaveName(), record->Monsters->size(), activeMonsters.size());
        return;
    }
    // Set before DisableZone below, which reads all three through SpawnReward to decide on the
    // chest, its gems and its place.
    rewardTaken = record->RewardTaken;
    spawnGems = !record->ChestTaken;
    lastChestPosition = platform::Vector3(record->XPosition, record->YPosition, record->ZPosition);
    if (record->Completed) {
        for (const auto& ref : activeMonsters)
            if (PVEMonsterBase* monster = ref.Get()) SetDead(monster);
        // Cleared in an earlier run counts as ended: a quest that follows the zone later can still complete.
        isEnded = true;
        DisableZone(true);
    } else if (record->Monsters) {
        for (size_t i = 0; i < activeMonsters.size(); ++i)
            if (PVEMonsterBase* monster = activeMonsters[i].Get(); monster && !(*record->Monsters)[i]) SetDead(monster);
        // A record not marked as completed can still leave nobody alive; it is then handled as a
        // cleared zone.
        if (!IsActive()) {
            isEnded = true;
            DisableZone(true);
        }
    }
    OnChange.Raise();
}

std::shared_ptr<PVEZonesData> PVEZone::GetSaveData() {
    auto record = std::make_shared<PVEZonesData>();
    record->RewardTaken = rewardTaken;
    record->ChestTaken = !spawnGems;
    record->XPosition = lastChestPosition.x;
    record->YPosition = lastChestPosition.y;
    record->ZPosition = lastChestPosition.z;
    // A zone in the middle of a later wave is saved as completed, since its first clear is done;
    // that wave's survivors are not recorded. Before the first clear the list holds one flag per
    // monster, such as true, false, true when the second of three has fallen, and a monster whose
    // object is gone counts as dead.
    if (!IsActive() || waveActive) {
        record->Completed = true;
    } else {
        std::vector<bool> alive;
        for (const auto& ref : activeMonsters)
            alive.push_back(ref.Get() && ref->IsAlive());
        record->Monsters = std::move(alive);
    }
    return record;
}

void PVEZone::UpdateSavableData() {
    GameSaveData* data = GetSpecificSaveData();
    if (!data || !data->PveZones) return;
    data->AddPveZone(GetSaveName(), GetSaveData());
}
