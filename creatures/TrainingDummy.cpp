/*
 * Connects the dummy to its health at start: damage events play the hit, and death starts a
 * routine that refills health after a delay. A dummy without health gets neither a bar nor
 * subscriptions.
 */
#include "creatures/TrainingDummy.h"

#include "frame/states/InGameContext.h"
#include "platform/core/Registration.h"
#include "player/combat/HealthExtensions.h"
#include "player/combat/IUnitHealth.h"
#include "ui/haptics/VibrationEventConfig.h"
#include "ui/panels/GameUIController.h"
#include "ui/sound/SoundEventConfig.h"
#include "ui/widgets/UnitHealthBar.h"

BLOCKYARD_REGISTER(TrainingDummy);

void TrainingDummy::Start() {
    IUnitHealth* health = Health();
    if (!health) return;
    if (auto* ui = InGameContext::Find<GameUIController>()) healthBar = ui->SpawnHealthPanel(health);
    if (healthBar) healthBar->Show();
    healthChanged = health->OnChangeHealth().Subscribe([this](const HealthChangeEvent& change) {
        // Both tests must pass, so a damage event that took no health plays nothing.
        if (change.EventType == HealthChangeEvent::HealthChangeEventType::Damage && change.HealthChange < 0) PlayHit();
    });
    died = health->OnDie().Subscribe([this](const HealthChangeEvent&) {
        // A routine is started only on an active, enabled dummy.
        if (isActiveAndEnabled()) StartRoutine(StandUp());
    });
}

platform::Routine TrainingDummy::StandUp() {
    co_await platform::Seconds{standUpDelay};
    // Fetched again after the wait instead of keeping the pointer across it.
    IUnitHealth* health = Health();
    if (!health) co_return;
    HealthExtensions::SetHealth(health, health->MaxHealth(), gameObject());
    if (healthBar) healthBar->Show();
}
