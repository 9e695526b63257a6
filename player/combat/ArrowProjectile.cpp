/*
 * Flies a pooled arrow from launch to impact: enabling it sets the velocity, each physics step
 * measures the distance covered, and trigger and collision contacts share one handler. The flying
 * flag ties these together. It is set on enable and cleared before the arrow is pushed back to the
 * pool, so one flight ends once.
 */
#include "player/combat/ArrowProjectile.h"

#include "frame/pool/ObjectsPool.h"
#include "frame/pool/ObjectsPoolHelper.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "player/combat/HealthExtensions.h"
#include "player/combat/IUnitHealth.h"
#include "player/units/AlliesController.h"
#include "player/units/IUnit.h"

BLOCKYARD_REGISTER(ArrowProjectile);

void ArrowProjectile::Awake() {
    body = GetComponent<platform::Rigidbody>();
}

void ArrowProjectile::OnEnable() {
    // Position and facing are read here once, so the arrow must be placed and turned before it is
    // enabled.
    startPoint = transform()->position();
    if (body) body->SetVelocity(transform()->forward() * speed);
    flying = true;
}

void ArrowProjectile::FixedUpdate() {
    if (!flying) return;
    const platform::Vector3 at = body ? body->position() : transform()->position();
    // At the defaults, 10 units at speed 8, an unhindered flight lasts about 1.25 s.
    if (glm::distance(at, startPoint) > flyDistance) Vanish(endingParticle);
}

void ArrowProjectile::LateUpdate() {
    if (!rotateToVelocityRoot || !body) return;
    const platform::Vector3 velocity = body->velocity();
    // A nearly still body has no usable direction; the limit is a squared speed, about 0.03 units
    // per second.
    if (glm::dot(velocity, velocity) > 0.001f) rotateToVelocityRoot->SetRotation(platform::LookRotation(velocity));
}

void ArrowProjectile::OnTriggerEnter(platform::Collider* other) {
    Meet(other);
}

void ArrowProjectile::OnCollisionEnter(const platform::Collision& collision) {
    Meet(collision.collider);
}

void ArrowProjectile::Meet(platform::Collider* other) {
    if (!flying || !other || other->isTrigger()) return;
    auto* unit = other->gameObject()->GetComponent<IUnit>();
    IUnit* shooter = owner.Get();
    // The shooter's own collider leaves the arrow flying, while other solid contacts end the
    // flight.
    if (shooter && unit == shooter) return;
    IUnitHealth* health = unit ? unit->Health() : nullptr;
    // An ally or a wall stops the arrow without damage. The actor passed on is the arrow's object,
    // not the shooter.
    if (health && !AlliesController::IsAllies(unit, shooter)) HealthExtensions::DoDamage(health, damage, gameObject());
    Vanish(hitParticle);
}

void ArrowProjectile::Vanish(platform::Template* effect) {
    flying = false;
    // Read before the push, so the effect's place does not depend on what the pool does with the
    // arrow.
    const platform::Vector3 at = transform()->position();
    ObjectsPool::Push(gameObject());
    if (!effect) return;
    if (platform::GameObject* shown = ObjectsPool::Pop(effect, at, platform::IdentityRotation()))
        ObjectsPoolHelper::AutoPushToPoolParticle(shown);
}
