/*
 * Ties the player's health to worn items, fights and respawning. OnCreate keeps the authored
 * maximum and subscribes to zone and item changes; Start then records the fallback respawn point
 * and makes the bar. A death starts a routine that fades, moves the player, refills the health and
 * gives back control. The refills go through HealthExtensions::SetHealth, so they take the same
 * event path as damage.
 */
#include "player/combat/PlayerHealthController.h"

#include "frame/Game.h"
#include "frame/landscape/LandscapeZoneObjectBase.h"
#include "frame/states/InGameContext.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/core/Transform.h"
#include "player/combat/HealthExtensions.h"
#include "player/combat/IRespawnLook.h"
#include "player/inventory/CharacterEquipmentController.h"
#include "player/units/CharacterAnimatorController.h"
#include "player/units/PlayerMovement.h"
#include "player/units/UnitMovementStatesController.h"
#include "ui/FadeUI.h"
#include "ui/panels/GameUIController.h"
#include "ui/widgets/UnitHealthBar.h"

#include <cmath>

BLOCKYARD_REGISTER(PlayerHealthController);

using platform::Seconds;

void PlayerHealthController::OnCreate() {
    // Taken before Armor is added. UpdateMaxHealth starts from this value each time, so 100 with
    // 20 Armor gives 120 however often it runs, and 100 again once the items are off.
    initialHealthCount = maxHealth;
    UnitHealth::OnCreate();
    statesController = GetComponent<UnitMovementStatesController>();
    playerMovement = GetComponent<::PlayerMovement>();
    characterEquipment = GetComponent<CharacterEquipmentController>();
    if (statesController)
        pveZoneChanged = statesController->OnPVEZoneChanged.Subscribe([this] {
            // Refills on entering the zone; leaving it changes nothing here.
            if (statesController && statesController->OnPVEZone()) Refill();
        });
    if (!characterEquipment) return;
    statsChanged = characterEquipment->OnItemStatsChanged.Subscribe([this] { UpdateMaxHealth(); });
    // The equipment may be ready before or after this component. If it is ready, its stats are
    // applied at once, otherwise when OnInitialized comes. The separate Refill matters inside a
    // monster zone, where UpdateMaxHealth skips its own.
    if (characterEquipment->IsInitialized) {
        UpdateMaxHealth();
        Refill();
        return;
    }
    equipmentInitialized = characterEquipment->OnInitialized.Subscribe([this] {
        UpdateMaxHealth();
        Refill();
    });
}

void PlayerHealthController::UpdateMaxHealth() {
    if (!characterEquipment) return;
    const double armor = characterEquipment->Stat(ItemCharacteristicsType::Armor);
    // Rounded to the nearest, halves to even.
    maxHealth = static_cast<int>(std::nearbyint(static_cast<double>(initialHealthCount) + armor));
    // Asks for the health already held, so an event is applied under the new maximum even where
    // the refill below is skipped.
    HealthExtensions::SetHealth(this, currentHealth, nullptr);
    // Within a monster zone a change of items must not heal the player.
    if (!statesController || !statesController->OnPVEZone()) Refill();
}

void PlayerHealthController::Start() {
    auto* zone = GetComponent<LandscapeZoneObjectBase>();
    // Zone and position are recorded together, as MoveToRespawnPoint restores them together.
    baseSpawnZone = zone ? zone->CurrentLandscapeZone() : nullptr;
    baseSpawnPosition = transform()->position();
    if (auto* ui = InGameContext::Find<GameUIController>()) healthBar = ui->SpawnHealthPanel(this);
    if (statesController)
        fightStateChanged = statesController->OnFightStateChanged.Subscribe([this](bool fighting) {
            if (fighting) {
                if (healthBar) healthBar->Show();
                return;
            }
            if (healthBar) healthBar->Hide();
            Refill();
        });
    // Hidden until a fight.
    if (healthBar) healthBar->Deactivate();
}

void PlayerHealthController::Refill() {
    HealthExtensions::SetHealth(this, maxHealth, nullptr);
}

void PlayerHealthController::InvokeDeath(const HealthChangeEvent& event) {
    UnitHealth::InvokeDeath(event);
    if (auto* animator = GetComponent<CharacterAnimatorController>()) animator->PlayDie();
    if (playerMovement) {
        // Both locks are set in this object's name, and DeathSequence clears them in the same
        // name.
        playerMovement->DisableMovement.SetValue(true, this);
        playerMovement->DisableRotation.SetValue(true, this);
    }
    // One sequence at a time: a death during the last one's end starts it over.
    StopRoutine(deathSequence);
    if (isActiveAndEnabled()) deathSequence = StartRoutine(DeathSequence());
}

platform::Routine PlayerHealthController::DeathSequence() {
    // Counted from the death, the player is moved at 1.6 s, the fade starts to lift at 1.9 s, the
    // respawn animation plays at 2.4 s and the refill comes at 4.1 s.
    co_await Seconds{FALL_TIME};
    if (FadeUI* fade = Game::FadeUI()) fade->Show(nullptr, 0.2f, 0.5f, false);
    co_await Seconds{FADE_IN_TIME};
    // Comes after the fade-in wait, so the jump to another place happens behind the fade.
    MoveToRespawnPoint();
    co_await Seconds{AFTER_TELEPORT_TIME};
    if (FadeUI* fade = Game::FadeUI()) fade->Hide(nullptr, 0, 0.6f);
    co_await Seconds{FADE_OUT_TIME};
    if (auto* animator = GetComponent<CharacterAnimatorController>()) animator->PlayRespawn();
    co_await Seconds{RESPAWN_ANIMATION_TIME};
    // Health comes back before the locks are released, so control does not return to a player
    // still at 0.
    Refill();
    if (playerMovement) {
        playerMovement->DisableMovement.SetValue(false, this);
        playerMovement->DisableRotation.SetValue(false, this);
    }
    // A fight may already be on at this point, with no further state change to show the bar.
    if (healthBar && statesController && statesController->OnFight().Value()) healthBar->Show();
}

void PlayerHealthController::MoveToRespawnPoint() {
    auto* zone = GetComponent<LandscapeZoneObjectBase>();
    auto* look = InGameContext::Find<IRespawnLook>();
    auto teleport = [this](const platform::Vector3& position) {
        if (playerMovement)
            playerMovement->TeleportTo(position);
        else
            transform()->SetPosition(position);
    };
    std::optional<CustomRespawnInfo> custom = std::move(customRespawnInfo);
    // A moved-from optional still holds a value. Without the reset HasCustomRespawn would stay
    // true and the point would count for the next death too.
    customRespawnInfo.reset();
    if (custom && !custom->RespawnTransform)
        platform::Log::Error("PlayerHealthController: the custom respawn point is gone; respawning at the start");
    // The transform can vanish between setting the point and dying. The point is used up even
    // then, and the start point takes over.
    if (custom && custom->RespawnTransform) {
        teleport(custom->RespawnTransform->position());
        if (zone) zone->SetCurrentLandscapeZone(custom->RespawnZoneConfig);
        // A point without a look leaves the present look in place.
        if (look) look->ChangeLook(custom->EnvironmentConfig);
        return;
    }
    teleport(baseSpawnPosition);
    if (zone) zone->SetCurrentLandscapeZone(baseSpawnZone);
    // Undoes a look that an earlier custom respawn may have set.
    if (look) look->RestoreDefaultLook();
}
