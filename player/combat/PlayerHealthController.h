#pragma once
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "player/combat/CustomRespawnInfo.h"
#include "player/combat/UnitHealth.h"
#include "ui/widgets/UnitHealthBar.h"

#include <optional>

class CharacterEquipmentController;
class LandscapeZoneConfig;
class PlayerMovement;
class UnitMovementStatesController;

// The player's health, with a bar shown while he fights. Full again after every fight and on entering a monster
// zone. On death the player falls, cannot move or turn, and after a fade comes back at the respawn point: a monster
// zone's one-shot point, else where the level started, in that point's landscape zone and look; 4.1 s of game time
// after the fall the health is full again. What the player carries stays with him. The maximum is the authored one
// plus the worn items' Armor.
class PlayerHealthController : public UnitHealth {
public:
    // The waits of the death sequence, in game seconds.
    static constexpr double FALL_TIME = 0.8;
    static constexpr double FADE_IN_TIME = 0.8;
    static constexpr double AFTER_TELEPORT_TIME = 0.3;
    static constexpr double FADE_OUT_TIME = 0.5;
    static constexpr double RESPAWN_ANIMATION_TIME = 1.7;

    // The point for the next death only.
    void SetCustomRespawn(const CustomRespawnInfo& info) { customRespawnInfo = info; }
    bool HasCustomRespawn() const { return customRespawnInfo.has_value(); }
    const platform::Vector3& BaseSpawnPosition() const { return baseSpawnPosition; }
    LandscapeZoneConfig* BaseSpawnZone() const { return baseSpawnZone; }
    UnitHealthBar* HealthBar() const { return healthBar.Get(); }
    void SetHealthBar(UnitHealthBar* value) { healthBar = value; }

    void Start() override;
    // The authored maximum plus the worn Armor, halves rounded to even; refills outside monster zones.
    void UpdateMaxHealth();
    int InitialHealthCount() const { return initialHealthCount; }

protected:
    void OnCreate() override;
    void InvokeDeath(const HealthChangeEvent& event) override;

private:
    platform::Routine DeathSequence();
    void MoveToRespawnPoint();
    // Full health, with no actor.
    void Refill();

    int initialHealthCount = 0;
    LandscapeZoneConfig* baseSpawnZone = nullptr;
    platform::Vector3 baseSpawnPosition{0};
    std::optional<CustomRespawnInfo> customRespawnInfo;
    platform::Ref<UnitMovementStatesController> statesController;
    platform::Ref<::PlayerMovement> playerMovement;
    platform::Ref<CharacterEquipmentController> characterEquipment;
    platform::Ref<UnitHealthBar> healthBar;
    platform::RoutineHandle deathSequence;
    platform::Subscription pveZoneChanged;
    platform::Subscription fightStateChanged;
    platform::Subscription statsChanged, equipmentInitialized;
};
