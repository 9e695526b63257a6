/*
 * Carries a monster through being hit, dying, vanishing and living again, driven by the events of
 * its health component. Damage to a living monster plays the flinch and the red flash; death shuts
 * off the body, pays for a blow and starts Hide, which sinks the object and turns it off. The
 * object is not destroyed, so Ressurect has to undo each thing that OnDie and Hide changed:
 * tweens, scale, position, activity, health, animator flag and body.
 */
#include "creatures/zones/PVEMonsterBase.h"

#include "creatures/KillReward.h"
#include "creatures/ai/AIMovementController.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tweens.h"
#include "player/combat/HealthExtensions.h"
#include "player/combat/IUnitHealth.h"
#include "player/units/IUnitAnimatorController.h"
#include "player/units/PlayerMovement.h"
#include "ui/haptics/VibrationEventConfig.h"
#include "ui/panels/money/MoneyInfoBlock.h"
#include "ui/sound/SoundEventConfig.h"
#include "ui/sound/SoundEventReceiver.h"
#include "ui/widgets/UnitHealthBar.h"

BLOCKYARD_REGISTER(PVEMonsterBase);

namespace {

constexpr float SINK_WAIT = 1.5f;
constexpr float SINK_SECONDS = 0.9f;
constexpr float SHRINK_SECONDS = 0.4f;
// Has to outlast the sink and the shrink, 0.9 + 0.4 = 1.3 seconds, or the tweens would still be
// moving the object when Hide places it elsewhere. With the other waits it gives 1.5 + 1.5 + 0.2 =
// 3.2 seconds, the value of HIDE_SECONDS.
constexpr float GONE_WAIT = 1.5f;
constexpr float OFF_WAIT = 0.2f;
const platform::Vector3 OUT_OF_SIGHT(-10, -10, -10);
const platform::Color HIT_RED(1, 0, 0, 1);

}  // namespace

void PVEMonsterBase::OnCreate() {
    UnitBase::OnCreate();
    spawnPoint = transform()->position();
    // A unit with an animator controller can swap its active animator, so the monster follows the
    // change event; otherwise the animator found among the children is used.
    if (auto* animators = gameObject()->GetComponent<IUnitAnimatorController>()) {
        UseAnimator(animators->ActiveAnimator());
        animatorChanged =
            animators->OnChangeActiveAnimator().Subscribe([this](platform::Animator* a) { UseAnimator(a); });
    } else {
        UseAnimator(gameObject()->GetComponentInChildren<platform::Animator>());
    }
    if (IUnitHealth* health = Health()) {
        healthChanged = health->OnChangeHealth().Subscribe([this](const HealthChangeEvent& e) { OnChangeHealth(e); });
        died = health->OnDie().Subscribe([this](const HealthChangeEvent& e) { OnDie(e); });
    }
}

UnitHealthBar* PVEMonsterBase::HealthBar() const {
    return healthBar.Get();
}

void PVEMonsterBase::SetHealthBar(UnitHealthBar* bar) {
    healthBar = bar;
}

void PVEMonsterBase::UseAnimator(platform::Animator* animator) {
    selfAnimator = animator;
    if (animator) animator->keepAnimatorStateOnDisable = true;
}

void PVEMonsterBase::Start() {
    // The two lists are parallel: ownColors[i] is the colour of materials[i], which FlashRed
    // relies on. Null materials are left out of both. The colours are taken here, before a flash
    // can tint them.
    materials.clear();
    ownColors.clear();
    for (auto* renderer : gameObject()->GetComponentsInChildren<platform::MeshRenderer>())
        for (platform::Material* material : renderer->materials())
            if (material) {
                materials.emplace_back(material);
                ownColors.push_back(material->color);
            }
}

bool PVEMonsterBase::IsAlive() {
    IUnitHealth* health = Health();
    return health && health->IsAlive();
}

void PVEMonsterBase::OnChangeHealth(const HealthChangeEvent& change) {
    // The blow that kills must not flinch or flash, because OnDie handles it. Healing, such as the
    // refill in Ressurect, is no hit either.
    if (change.EventType != HealthChangeEvent::HealthChangeEventType::Damage || !IsAlive()) return;
    PlayHit();
    FlashRed();
    if (platform::Animator* animator = selfAnimator.Get()) animator->SetTrigger("Hit");
}

// Red and back to the material's own colour: the block look tints with the material colour, so white would
// bleach the monster.
void PVEMonsterBase::FlashRed() {
    using platform::Color;
    for (size_t i = 0; i < materials.size(); ++i) {
        platform::Material* material = materials[i].Get();
        if (!material) continue;
        // Ends a flash still running from an earlier hit. The new one starts from whatever tint is
        // left and returns to the stored colour, so quick hits cannot leave a monster reddish. A
        // full flash takes 0.3 seconds each way.
        platform::Tweens::Kill(material);
        const Color own = ownColors[i];
        auto get = [material] { return material->color; };
        auto set = [material](const Color& c) { material->color = c; };
        platform::Tweens::To<Color>(get, set, HIT_RED, FLASH_SECONDS, material).OnComplete([material, get, set, own] {
            platform::Tweens::To<Color>(get, set, own, FLASH_SECONDS, material);
        });
    }
}

void PVEMonsterBase::OnDie(const HealthChangeEvent& change) {
    if (platform::Animator* animator = selfAnimator.Get()) {
        // A flinch still pending from an earlier hit would otherwise compete with the death
        // animation.
        animator->ResetTrigger("Hit");
        animator->SetBool("Die", true);
    }
    // A coroutine needs an active object to run on. Any earlier Hide is stopped first, so two
    // never move the same monster.
    if (gameObject()->activeInHierarchy()) {
        StopRoutine(hiding);
        hiding = StartRoutine(Hide());
    }
    SetBodyEnabled(false);
    // Death by other means than damage pays nothing.
    if (change.EventType == HealthChangeEvent::HealthChangeEventType::Damage) PayReward();
}

void PVEMonsterBase::PayReward() {
    KillReward::Pay(transform()->position() + platform::Vector3(0, 1, 0), rewardedGemsCount, gemsSoundConfig);
}

// Movement drives the character controller, so it goes off before the body and comes on after it,
// and never runs on a disabled body. The type below needs its leading :: because the method of the
// same name hides it.
void PVEMonsterBase::SetBodyEnabled(bool enabled) {
    auto* body = gameObject()->GetComponent<platform::CharacterController>();
    ::PlayerMovement* movement = PlayerMovement();
    if (!enabled) {
        if (movement) movement->SetEnable(false);
        if (body) body->SetEnabled(false);
        return;
    }
    if (body) body->SetEnabled(true);
    if (movement) movement->SetEnable(true);
}

platform::Routine PVEMonsterBase::Hide() {
    using platform::Tweens;
    co_await platform::Seconds{SINK_WAIT};
    platform::Transform* self = transform();
    Tweens::Kill(self);
    platform::Sequence sink = Tweens::NewSequence();
    // Makes the sequence belong to the transform, so that the Kill in Ressurect finds it.
    sink.SetTarget(self);
    sink.Append(Tweens::MoveTo(self, self->position() - platform::Vector3(0, 1, 0), SINK_SECONDS));
    sink.Append(Tweens::ScaleTo(self, 0, SHRINK_SECONDS));
    co_await platform::Seconds{GONE_WAIT};
    self->SetPosition(OUT_OF_SIGHT);
    co_await platform::Seconds{OFF_WAIT};
    gameObject()->SetActive(false);
}

void PVEMonsterBase::Ressurect() {
    Ressurect(spawnPoint);
}

// Callers bring back a fallen monster once its object is off, so it is not pulled up in the middle
// of sinking. spawnPoint is left alone.
void PVEMonsterBase::Ressurect(const platform::Vector3& newSpawnPoint) {
    platform::Transform* self = transform();
    // Tweens go first, or a leftover sink or shrink would overwrite the scale and position set
    // next.
    platform::Tweens::Kill(self);
    self->SetLocalScale(platform::Vector3(1));
    self->SetPosition(newSpawnPoint);
    gameObject()->SetActive(true);
    if (IUnitHealth* health = Health()) HealthExtensions::SetHealth(health, health->MaxHealth(), gameObject());
    if (platform::Animator* animator = selfAnimator.Get()) {
        animator->ResetTrigger("Hit");
        animator->SetBool("Die", false);
    }
    // The body comes on after the move, because an enabled character controller can resist being
    // placed through its transform.
    SetBodyEnabled(true);
    // The steering still holds the goal it had when the monster fell; a fresh life starts standing.
    if (auto* steering = gameObject()->GetComponent<AIMovementController>())
        steering->SetDestinationPoint(newSpawnPoint);
}

void PVEMonsterBase::SetForceDead() {
    if (IUnitHealth* health = Health()) HealthExtensions::SetHealth(health, 0, gameObject());
    gameObject()->SetActive(false);
}
