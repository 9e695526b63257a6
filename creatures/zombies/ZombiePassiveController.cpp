/*
 * Runs a zombie that waits at its spawn point, chases a player who comes within agrRange during
 * play, and walks back once it has strayed beyond goHomeRange. BehaviourLoop awaits GoToPlayer,
 * which awaits GoToHome, so one of them steers at a time and no new chase starts before the zombie
 * is home. Health changes arrive beside this chain and play the hit or, at death, pay the reward
 * and hide the body.
 */
#include "creatures/zombies/ZombiePassiveController.h"

#include "creatures/KillReward.h"
#include "creatures/ai/AINavmeshMovementController.h"
#include "frame/states/InGameContext.h"
#include "frame/states/InGameControllerBase.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Transform.h"
#include "platform/physics/CharacterController.h"
#include "platform/tween/Tweens.h"
#include "player/combat/IUnitHealth.h"
#include "player/units/PlayerMovement.h"
#include "player/units/UserUnit.h"
#include "ui/haptics/VibrationEventConfig.h"
#include "ui/panels/GameUIController.h"
#include "ui/sound/SoundEventConfig.h"
#include "ui/widgets/UnitHealthBar.h"

BLOCKYARD_REGISTER(ZombiePassiveController);

using platform::Vector3;

void ZombiePassiveController::OnEnable() {
    if (!started) return;  // its animator starts with "Die" off
    // Clears the dead pose for an object that is switched on again after WaitAndHide.
    if (platform::Animator* animator = selfAnimator.Get()) animator->SetBool("Die", false);
}

void ZombiePassiveController::Start() {
    inGameController = InGameContext::Find<InGameControllerBase>();
    characterController = GetComponent<platform::CharacterController>();
    movementController = GetComponent<AINavmeshMovementController>();
    // Must be stored before the loop starts, as both the chase limit and the way home measure from
    // it.
    spawnPosition = transform()->position();
    userUnit = InGameContext::Find<UserUnit>();
    hitFlash.Collect(gameObject());
    started = true;
    StartRoutine(BehaviourLoop());
    if (IUnitHealth* health = Health()) {
        if (GameUIController* ui = InGameContext::Find<GameUIController>()) healthBar = ui->SpawnHealthPanel(health);
        if (healthBar) healthBar->Show();
        healthChanged = health->OnChangeHealth().Subscribe([this](const HealthChangeEvent& e) { OnChangeHealth(e); });
    }
}

bool ZombiePassiveController::Alive() {
    IUnitHealth* health = Health();
    return health && health->IsAlive();
}

Vector3 ZombiePassiveController::PlayerPosition() const {
    UserUnit* player = userUnit.Get();
    return player ? player->transform()->position() : transform()->position();
}

float ZombiePassiveController::DistanceToPlayer() const {
    // No player means the largest float, so no ordinary agrRange is met.
    return userUnit ? glm::distance(transform()->position(), PlayerPosition()) : std::numeric_limits<float>::max();
}

platform::Routine ZombiePassiveController::BehaviourLoop() {
    while (Alive()) {
        const InGameControllerBase* level = inGameController.Get();
        if (level && level->GameState() == GameState::InGame && DistanceToPlayer() <= agrRange) co_await GoToPlayer();
        // Gives the frame back on every pass; without it the loop would spin forever while nobody
        // is near.
        co_await platform::NextFrame{};
    }
}

platform::Routine ZombiePassiveController::GoToPlayer() {
    chasing = true;
    if (movementController) movementController->SetDestinationPoint(PlayerPosition());
    while (true) {
        // Measured from the spawn point, not the player, so a player can't draw it away without
        // limit.
        if (glm::distance(transform()->position(), spawnPosition) > goHomeRange) {
            chasing = false;
            co_await GoToHome();
            co_return;
        }
        // The destination follows only after the player has moved more than FOLLOW_MOVE from the
        // last one, so small moves don't restart the steering.
        if (movementController && glm::distance(PlayerPosition(), movementController->DestinationPoint()) > FOLLOW_MOVE)
            movementController->SetDestinationPoint(PlayerPosition());
        co_await platform::Seconds{CHASE_DELAY};
    }
}

platform::Routine ZombiePassiveController::GoToHome() {
    returning = true;
    if (movementController) movementController->SetDestinationPoint(spawnPosition);
    // Waits before the first look, so the trip home takes at least one delay.
    do {
        co_await platform::Seconds{HOME_CHECK_DELAY};
    } while (glm::distance(transform()->position(), spawnPosition) >= AT_HOME);
    returning = false;
}

void ZombiePassiveController::OnChangeHealth(const HealthChangeEvent& event) {
    if (event.EventType == HealthChangeEvent::HealthChangeEventType::Damage) {
        PlayHit();
        hitFlash.Play();
    }
    platform::Animator* animator = selfAnimator.Get();
    if (Alive()) {
        if (animator) animator->SetTrigger("Hit");
        return;
    }
    if (animator) animator->SetBool("Die", true);
    if (isActiveAndEnabled()) StartRoutine(WaitAndHide());
    if (platform::CharacterController* capsule = characterController.Get()) capsule->SetEnabled(false);
    if (::PlayerMovement* movement = UnitBase::PlayerMovement()) movement->SetEnabled(false);
    KillReward::Pay(transform()->position(), killMoneyReward, killSoundC);
}

// Gone after 2.2 s: 1 s lying still, 1 s that covers the 0.5 s shrinking, then 0.2 s out of place
// before it is switched off.
platform::Routine ZombiePassiveController::WaitAndHide() {
    co_await platform::Seconds{1};
    platform::Tweens::Kill(transform());
    platform::Tweens::ScaleTo(transform(), 0, 0.5f);
    co_await platform::Seconds{1};
    transform()->SetPosition(Vector3(-10));
    co_await platform::Seconds{0.2};
    gameObject()->SetActive(false);
}
