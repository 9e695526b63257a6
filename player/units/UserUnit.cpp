/*
 * Publishes the player in the level context under its class and its interface, besides joining the
 * unit list, and withdraws all three on destruction.
 */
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
    InGameContext::Enter<UserUnit>(this);
    InGameContext::Enter<IPlayerUnit>(this);
    // Cached here without a later retry, so PlayerMovement() returns null until Awake has run or
    // SetPlayerMovement supplies one.
    playerMovement = GetComponent<::PlayerMovement>();
}

void UserUnit::OnDestroy() {
    InGameContext::Leave<UserUnit>(this);
    InGameContext::Leave<IPlayerUnit>(this);
    UnitsList::Remove(this);
}
