/*
 * Supplies the units and the weapon that combat tests are built from. MakeUnit creates an object,
 * lets the caller add components to it through `extra`, and only then activates it, so they all
 * wake together. RecordingWeapon answers with plain fields that a test may change at any moment,
 * and keeps each requested stage with its target in order, without doing any damage.
 */
#pragma once
#include "frame/states/InGameContext.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CharacterController.h"
#include "player/combat/IWeaponModule.h"
#include "player/combat/UnitHealth.h"
#include "player/units/UnitBase.h"

#include <memory>
#include <utility>
#include <vector>

namespace combat_test {

template <UnitKind K>
class CombatUnit : public UnitBase {
public:
    ::UnitKind GetUnitKind() const override { return K; }
};

// A weapon that only records the stages it is asked for.
class RecordingWeapon : public platform::Component, public IWeaponModule {
public:
    // An angle of 180 lets an attack start in any direction, so a test that is not about facing
    // can ignore it.
    float range = 2, delay = 1, angle = 180;
    std::vector<std::pair<AttackStage, IUnit*>> stages;
    int resets = 0;

    platform::GameObject* GetGameObject() const override { return gameObject(); }
    platform::Transform* GetTransform() const override { return transform(); }
    float TargetingRange() const override { return range; }
    float AttackDelay() const override { return delay; }
    float StartAttackInAngle() const override { return angle; }
    void DoAttackStage(AttackStage stage, IUnit* target) override { stages.emplace_back(stage, target); }
    void Reset() override { ++resets; }
    int Starts() const {
        int n = 0;
        for (const auto& [stage, target] : stages)
            if (stage == AttackStage::StartAttack) ++n;
        return n;
    }
};

// A unit of the kind at the position, facing +z, with health when maxHealth is above 0; more components are
// added by `extra` before it wakes.
template <UnitKind K = UnitKind::Enemy, class Extra>
CombatUnit<K>* MakeUnit(const platform::Vector3& at, int maxHealth, float radius, Extra extra) {
    platform::GameObject* go = platform::GameObject::Create("Unit");
    // Inactive while it is put together: UnitHealth fills itself from maxHealth when it wakes, so
    // the maximum has to be written before that.
    go->SetActive(false);
    go->transform()->SetPosition(at);
    if (maxHealth > 0) go->AddComponent<UnitHealth>()->maxHealth = maxHealth;
    extra(go);
    auto* unit = go->AddComponent<CombatUnit<K>>();
    go->SetActive(true);
    unit->SetSizeRadius(radius);
    return unit;
}

template <UnitKind K = UnitKind::Enemy>
CombatUnit<K>* MakeUnit(const platform::Vector3& at, int maxHealth = 10, float radius = 0.5f) {
    return MakeUnit<K>(at, maxHealth, radius, [](platform::GameObject*) {});
}

}  // namespace combat_test
