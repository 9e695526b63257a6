#include "player/units/UserUnit.h"

#include "frame/states/InGameContext.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "player/combat/IUnitHealth.h"
#include "player/units/PlayerMovement.h"
#include "player/units/UnitsList.h"

BLOCKYARD_REGISTER(UserUnit);

IUnitHealth* UserUnit::Health() {
    if (!health) health = GetComponent<IUnitHealth>();
    return health.Get();
}

void UserUnit::SetPlayerMovement(::PlayerMovement* value) {
    playerMovement = value;
}

void UserUnit::Awake() {
    UnitsList::Add(this);
    if (InGameContext* context = InGameContext::Current()) context->SetUserUnit(this);
    playerMovement = GetComponent<::PlayerMovement>();
}

void UserUnit::OnDestroy() {
    UnitsList::Remove(this);
}
