#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "player/combat/IWeaponModule.h"
#include "player/combat/WeaponSubModuleAnimation.h"
#include "player/combat/WeaponSubModuleParticles.h"

class PlayerMovement;

// A weapon on a unit: plays the attack's animation and particles and holds the unit still for a moment as an
// attack starts.
class WeaponModuleBase : public platform::Component, public IWeaponModule {
public:
    float disableMovementTime = 0;
    bool disableMovement = true;
    bool disableRotation = true;
    WeaponSubModuleParticles particlesModule;

    template <class V>
    void Fields(V& v) {
        v("disableMovementTime", disableMovementTime);
        v("disableMovement", disableMovement);
        v("disableRotation", disableRotation);
        v("particlesModule", particlesModule);
    }

    platform::GameObject* GetGameObject() const override { return gameObject(); }
    platform::Transform* GetTransform() const override { return transform(); }
    void DoAttackStage(AttackStage stage, IUnit* target) override;
    void Reset() override;

    // Votes the unit's movement and rotation locks, as far as this weapon locks them.
    void SetLockMovement(bool value);
    // Holds the locks for disableMovementTime of game time, from now.
    void LockMovementForTime();
    IUnit* SelfUnit() const { return selfUnit.Get(); }
    const WeaponSubModuleAnimation& AnimationSubModule() const { return animationSubModule; }

    void Awake() override { OnCreate(); }
    void OnEnable() override { SetLockMovement(false); }

protected:
    virtual void OnCreate();

    WeaponSubModuleAnimation animationSubModule;
    platform::RoutineHandle lockRoutine;

private:
    platform::Routine HoldLock();

    platform::Ref<IUnit> selfUnit;
    platform::Ref<PlayerMovement> playerMovement;
};
