#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

#include <map>
#include <vector>

class IInLandscapeZone;
class LandscapeZoneConfig;
class PlayerMovement;
class PVEMonsterBase;
class SoundEventConfig;
class UnitMovementStatesController;
class UserUnit;
namespace platform {
class Template;
class VirtualCamera;
}  // namespace platform

// Sends waves of monsters on a timer: the first firstWaveDelay seconds after the level starts, then one every
// nextWavesDelay, each bringing one monster of every template, 3 s apart, at the spawn points in turn. A wave waits
// while a plain cut-scene stage runs or while maxMonstersInScreenCount monsters live. Monsters are kept per template
// and brought back for later waves. While any lives, the player in the spawner's landscape zone is in the fight.
class ZombieSpawner : public platform::Component {
public:
    static constexpr float MONSTER_GAP = 3;
    static constexpr float CHECK_ZOMBIES_DELAY = 0.3f;

    std::vector<platform::Vector3> spawnedPositions;
    float firstWaveDelay = 70;
    float nextWavesDelay = 120;
    int maxMonstersInScreenCount = 3;
    std::vector<platform::Template*> monsterTemplates;
    float delayToFinishShowFirstZombie = 4;
    platform::Ref<platform::VirtualCamera> firstMonsterCamera;
    SoundEventConfig* zombieConfig = nullptr;

    template <class V>
    void Fields(V& v) {
        v("spawnedPositions", spawnedPositions);
        v("firstWaveDelay", firstWaveDelay);
        v("nextWavesDelay", nextWavesDelay);
        v("maxMonstersInScreenCount", maxMonstersInScreenCount);
        v("monsterTemplates", monsterTemplates);
        v("delayToFinishShowFirstZombie", delayToFinishShowFirstZombie);
        v("firstMonsterCamera", firstMonsterCamera);
        v("zombieConfig", zombieConfig);
    }

    const std::vector<platform::Vector3>& SpawnedPositions() const { return spawnedPositions; }
    // Every monster made so far, by its template.
    const std::map<platform::Template*, std::vector<platform::Ref<PVEMonsterBase>>>& ActiveMonsters() const {
        return activeMonsters;
    }
    int AliveCount() const;
    bool IsWaiting() const { return waiting; }

    void Start() override;
    void Update() override;

private:
    platform::Routine SpawnWaves();
    platform::Routine HideCamera(platform::Ref<PlayerMovement> movement);
    PVEMonsterBase* TakeMonster(platform::Template* prefab, const platform::Vector3& at);
    void ShowFirstMonster(PVEMonsterBase* monster);
    void CheckFight();

    std::map<platform::Template*, std::vector<platform::Ref<PVEMonsterBase>>> activeMonsters;
    int lastZombieIndex = 0;
    bool isFirstZombie = true;
    platform::Ref<IInLandscapeZone> playerLandscapeZone;
    platform::Ref<UserUnit> userUnit;
    platform::Ref<UnitMovementStatesController> unitStatesController;
    LandscapeZoneConfig* myLandscapeZone = nullptr;
    bool checkZombies = false;
    bool playerInMyZone = false;
    float checkZombiesDelay = 0;
    bool waiting = false;
};
