#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "player/combat/IProjectile.h"

namespace platform {
class Collider;
class Rigidbody;
class Template;
}  // namespace platform

// A pooled arrow: flies straight from where the pool hands it out, damages the first non-allied unit it meets
// and ends on anything solid but its shooter, or vanishes after flyDistance.
class ArrowProjectile : public platform::Component, public IProjectile {
public:
    float flyDistance = 10;
    float speed = 8;
    platform::Template* endingParticle = nullptr;
    platform::Template* hitParticle = nullptr;
    platform::Ref<platform::Transform> rotateToVelocityRoot;

    template <class V>
    void Fields(V& v) {
        v("flyDistance", flyDistance);
        v("speed", speed);
        v("endingParticle", endingParticle);
        v("hitParticle", hitParticle);
        v("rotateToVelocityRoot", rotateToVelocityRoot);
    }

    platform::GameObject* GetGameObject() const override { return gameObject(); }
    platform::Transform* GetTransform() const override { return transform(); }
    IUnit* Owner() const override { return owner.Get(); }
    void SetOwner(IUnit* value) override { owner = value; }
    int Damage() const override { return damage; }
    void SetDamage(int value) override { damage = value; }
    const platform::Vector3& StartPoint() const { return startPoint; }

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnTriggerEnter(platform::Collider* other) override;
    void OnCollisionEnter(const platform::Collision& collision) override;

private:
    void Meet(platform::Collider* other);
    // Back to the pool, leaving the effect where it ended.
    void Vanish(platform::Template* effect);

    platform::Ref<platform::Rigidbody> body;
    platform::Ref<IUnit> owner;
    int damage = 0;
    platform::Vector3 startPoint{0};
    bool flying = false;  // a hit or a vanish ends the flight; later contacts of the same step are ignored
};
