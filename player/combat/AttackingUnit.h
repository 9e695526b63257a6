#pragma once
#include "platform/core/Component.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "player/combat/AttackStage.h"
#include "player/combat/IAttackingUnit.h"

#include <cstdint>
#include <limits>
#include <utility>

class IWeaponModule;
class PlayerMovement;

// A unit's automatic fighting: each frame the nearest hostile living unit within the weapon's reach becomes the
// target, and an attack starts on it once the weapon is ready and the unit faces it closely enough. The attack
// animation's hit comes back through InvokeDealDamage.
class AttackingUnit : public platform::Component, public IAttackingUnit {
public:
    enum class AutoAttackType : int32_t { Default = 0, Disabled = 100, WhenStay = 200 };

    AutoAttackType autoAttackType = AutoAttackType::Default;

    template <class V>
    void Fields(V& v) {
        v("autoAttackType", autoAttackType);
    }

    platform::Event<AttackingUnit*> OnStartAttack;

    IUnit* CurrentTarget() const override { return currentTarget.Get(); }
    void SetCurrentTarget(IUnit* value) { currentTarget = value; }
    void InvokeDealDamage() override;

    AttackStage LastAttackStage() const { return lastAttackStage; }
    IWeaponModule* CurrentWeaponModule() const { return currentWeaponModule.Get(); }

    void Awake() override;
    void Update() override;

private:
    bool SelfAlive();
    void UpdateTarget();
    void TryStartAttack();

    platform::Ref<IUnit> selfUnit;
    platform::Ref<IWeaponModule> currentWeaponModule;
    platform::Ref<PlayerMovement> movementController;
    platform::Ref<IUnit> currentTarget;
    float lastAttackTime = std::numeric_limits<float>::lowest();
    AttackStage lastAttackStage = AttackStage::NoN;
    platform::Subscription dieSubscription;
};

template <>
struct platform::EnumNames<AttackingUnit::AutoAttackType> {
    static constexpr bool defined = true;
    static constexpr std::pair<const char*, AttackingUnit::AutoAttackType> values[] = {
        {"Default", AttackingUnit::AutoAttackType::Default},
        {"Disabled", AttackingUnit::AutoAttackType::Disabled},
        {"WhenStay", AttackingUnit::AutoAttackType::WhenStay}};
};
