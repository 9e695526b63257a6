/*
 * Runs a once-a-second coroutine that sends monsters in waves and a throttled per-frame check that
 * tells the player's movement states whether he is in the fight. Both work on activeMonsters, the
 * per-template pool that TakeMonster fills and searches. A spawned monster switches the check on,
 * and the check switches itself off when nobody in the pool is alive. The first monster ever sent
 * may also get a short camera shot, during which the player cannot move.
 */
#include "creatures/zombies/ZombieSpawner.h"

#include "creatures/zones/PVEMonsterBase.h"
#include "frame/Game.h"
#include "frame/landscape/IInLandscapeZone.h"
#include "frame/landscape/LandscapeZoneConfig.h"
#include "frame/levels/LevelsController.h"
#include "frame/states/ISceneNarrative.h"
#include "frame/states/InGameContext.h"
#include "frame/states/InGameControllerBase.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "player/combat/IUnitHealth.h"
#include "player/units/PlayerMovement.h"
#include "player/units/UnitMovementStatesController.h"
#include "player/units/UserUnit.h"
#include "ui/panels/GameUIController.h"
#include "ui/sound/SoundEventConfig.h"
#include "ui/sound/SoundEventReceiver.h"
#include "ui/widgets/UnitHealthBar.h"

BLOCKYARD_REGISTER(ZombieSpawner);

using platform::Vector3;

namespace {

// A null monster or one without health counts as dead, so pool entries whose object is gone need
// no special care in the counts.
bool Alive(PVEMonsterBase* monster) {
    IUnitHealth* health = monster ? monster->Health() : nullptr;
    return health && health->IsAlive();
}

}  // namespace

void ZombieSpawner::Start() {
    userUnit = InGameContext::Find<UserUnit>();
    if (UserUnit* player = userUnit.Get()) {
        playerLandscapeZone = player->GetComponent<IInLandscapeZone>();
        unitStatesController = player->GetComponent<UnitMovementStatesController>();
    }
    // The spawner's own zone is read once here, whereas the player's zone is read afresh at each
    // fight check because he moves.
    auto* own = GetComponent<IInLandscapeZone>();
    myLandscapeZone = own ? own->CurrentLandscapeZone() : nullptr;
    // SpawnWaves indexes spawnedPositions and takes a remainder by its size, so it must not start
    // with an empty list.
    if (spawnedPositions.empty()) {
        platform::Log::Error("Zombie spawner \"{}\" has no spawn points: it sends no waves", gameObject()->Name());
        return;
    }
    StartRoutine(SpawnWaves());
}

int ZombieSpawner::AliveCount() const {
    int alive = 0;
    for (const auto& [prefab, monsters] : activeMonsters)
        for (const platform::Ref<PVEMonsterBase>& monster : monsters)
            alive += Alive(monster.Get()) ? 1 : 0;
    return alive;
}

platform::Routine ZombieSpawner::SpawnWaves() {
    platform::Ref<InGameControllerBase> level = InGameContext::Find<InGameControllerBase>();
    double total = 0;
    double waveDelay = firstWaveDelay;
    while (true) {
        co_await platform::Seconds{1};
        total += 1;
        if (level && level->GameState() == GameState::Finished) co_return;
        waiting = false;
        // total goes on growing while a due wave is held back, so the wave leaves at the first
        // tick after the hold ends and does not wait the delay again.
        if (total < waveDelay) continue;
        waiting = true;
        if (ISceneNarrative::OfCurrentLevel() == NarrativeStageKind::Cutscene) continue;
        // The limit is tested once per wave, not per monster: with a limit of 3, two alive and
        // three templates, the wave still goes out and five may live.
        if (AliveCount() >= maxMonstersInScreenCount) continue;
        waiting = false;
        // The gaps between monsters are not counted in total. With three templates and a delay of
        // 120, the next wave is due 3 * 3 + 120 = 129 seconds after this one began.
        total = 0;
        waveDelay = nextWavesDelay;
        for (platform::Template* prefab : monsterTemplates) {
            const Vector3 at = spawnedPositions[lastZombieIndex];
            PVEMonsterBase* monster = TakeMonster(prefab, at);
            if (monster) {
                monster->Ressurect(at);
                if (UnitHealthBar* bar = monster->HealthBar()) bar->Show();
                // Switches on CheckFight, which runs until AliveCount falls to 0.
                checkZombies = true;
                playerInMyZone = false;
            }
            // Moves on even when no monster was made, and is kept between waves: with four points
            // and three templates, the first wave uses points 0, 1, 2 and the second 3, 0, 1.
            lastZombieIndex = (lastZombieIndex + 1) % static_cast<int>(spawnedPositions.size());
            if (monster && isFirstZombie) ShowFirstMonster(monster);
            co_await platform::Seconds{MONSTER_GAP};
        }
    }
}

// A kept monster is taken again only when it is dead and its object is off. One that is still
// sinking is passed over, and a new one is made instead. The caller must place and revive what it
// gets.
PVEMonsterBase* ZombieSpawner::TakeMonster(platform::Template* prefab, const Vector3& at) {
    std::vector<platform::Ref<PVEMonsterBase>>& pool = activeMonsters[prefab];
    for (const platform::Ref<PVEMonsterBase>& kept : pool)
        if (PVEMonsterBase* monster = kept.Get(); monster && !Alive(monster) && !monster->gameObject()->activeSelf())
            return monster;
    platform::GameObject* made = prefab ? platform::Instantiate(prefab, at, platform::Quaternion(1, 0, 0, 0)) : nullptr;
    PVEMonsterBase* monster = made ? made->GetComponent<PVEMonsterBase>() : nullptr;
    if (!monster) {
        platform::Log::Error("Zombie spawner \"{}\": template \"{}\" makes no monster", gameObject()->Name(),
                             platform::Resources::NameOf(prefab));
        if (made) platform::Destroy(made);
        return nullptr;
    }
    GameUIController* ui = InGameContext::Find<GameUIController>();
    // The bar is made once, with the monster; a reused monster brings its old bar along.
    if (ui && monster->Health()) monster->SetHealthBar(ui->SpawnHealthPanel(monster->Health()));
    pool.emplace_back(monster);
    return monster;
}

void ZombieSpawner::ShowFirstMonster(PVEMonsterBase* monster) {
    // Cleared before the conditions below, so a first monster that may not be shown uses up the
    // single chance.
    isFirstZombie = false;
    LevelsController* levels = Game::LevelsController();
    UserUnit* player = userUnit.Get();
    PlayerMovement* movement = player ? player->PlayerMovement() : nullptr;
    IInLandscapeZone* zone = playerLandscapeZone.Get();
    if (!levels || levels->GetActiveBiomIndex() != 0 || (movement && movement->OnBoat()) ||
        (zone && zone->CurrentLandscapeZone()))
        return;
    platform::VirtualCamera* camera = firstMonsterCamera.Get();
    if (!camera) return;
    camera->transform()->SetPosition(monster->transform()->position());
    camera->SetLookAt(monster->transform());
    camera->SetFollow(monster->transform());
    camera->gameObject()->SetActive(true);
    StartRoutine(HideCamera(movement));
    if (SoundEventReceiver* receiver = Game::GlobalSoundEventReceiver()) receiver->Play(zombieConfig);
}

platform::Routine ZombieSpawner::HideCamera(platform::Ref<PlayerMovement> movement) {
    if (movement) movement->DisableMovement.SetValue(true, this);
    co_await platform::Seconds{delayToFinishShowFirstZombie};
    // Both references are tested again after the wait, since the camera or the player may be gone
    // by then.
    if (platform::VirtualCamera* camera = firstMonsterCamera.Get()) camera->gameObject()->SetActive(false);
    if (movement) movement->DisableMovement.SetValue(false, this);
}

void ZombieSpawner::Update() {
    if (checkZombies) CheckFight();
}

void ZombieSpawner::CheckFight() {
    // The delay starts at 0, so the first check comes on the first frame after a spawn, later ones
    // about 0.3 seconds apart.
    checkZombiesDelay -= platform::Time::deltaTime();
    if (checkZombiesDelay > 0) return;
    checkZombiesDelay = CHECK_ZOMBIES_DELAY;
    UnitMovementStatesController* states = unitStatesController.Get();
    if (AliveCount() == 0) {
        if (states) states->SetOnFight(false, this);
        checkZombies = false;
        playerInMyZone = false;
        return;
    }
    IInLandscapeZone* zone = playerLandscapeZone.Get();
    // Null equals null here: a spawner outside any zone treats a player outside any zone as being
    // in its own.
    const bool inZone = (zone ? zone->CurrentLandscapeZone() : nullptr) == myLandscapeZone;
    // SetOnFight is called on a change of zone, not at every check.
    if (inZone == playerInMyZone) return;
    playerInMyZone = inZone;
    if (states) states->SetOnFight(inZone, this);
}
