#include "creatures/TrainingDummy.h"

#include "platform/core/Registration.h"
#include "player/combat/IUnitHealth.h"
#include "ui/haptics/VibrationEventConfig.h"
#include "ui/sound/SoundEventConfig.h"

BLOCKYARD_REGISTER(TrainingDummy);

void TrainingDummy::Start() {
    IUnitHealth* health = Health();
    if (!health) return;
    healthChanged = health->OnChangeHealth().Subscribe([this](const HealthChangeEvent& change) {
        if (change.EventType == HealthChangeEvent::HealthChangeEventType::Damage && change.HealthChange < 0) PlayHit();
    });
}
