/*
 * Passes the first sighting by a camera on to the zombie, using its own enabled flag as a latch
 * that Initialize sets and the callback clears.
 */
#include "creatures/zombies/ZombieBecameVisualInvoker.h"

#include "creatures/zombies/ZombieController.h"
#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(ZombieBecameVisualInvoker);
BLOCKYARD_REGISTER_METHOD(ZombieBecameVisualInvoker, OnBecameVisible);

void ZombieBecameVisualInvoker::Initialize(ZombieController* zombie) {
    zombieController = zombie;
    SetEnabled(true);
}

void ZombieBecameVisualInvoker::OnBecameVisible() {
    if (!enabled()) return;
    if (ZombieController* zombie = zombieController.Get()) zombie->OnBecameVisibleToPlayer();
    SetEnabled(false);
}
