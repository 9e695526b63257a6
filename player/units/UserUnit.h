/*
 * Describes the player as a unit that implements IUnit directly instead of deriving from UnitBase,
 * so its listing, radius and component lookups are handled separately.
 */
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "player/units/IUnit.h"
#include "ui/widgets/IPlayerUnit.h"

// The player's unit: one per level scene.
class UserUnit : public platform::Component, public IUnit, public IPlayerUnit {
public:
    float sizeRadius = 0;  // authored; nothing computes it

    template <class V>
    void Fields(V& v) {
        // The field's key is capitalised unlike the member; stored data uses this spelling, so
        // renaming it would lose the authored radius.
        v("SizeRadius", sizeRadius);
    }

    platform::GameObject* GetGameObject() const override { return gameObject(); }
    platform::Transform* GetTransform() const override { return transform(); }
    IUnitHealth* Health() override;
    ::UnitKind UnitKind() const override { return ::UnitKind::UserUnit; }
    ::PlayerMovement* PlayerMovement() override { return playerMovement.Get(); }
    void SetPlayerMovement(::PlayerMovement* value);
    float SizeRadius() const override { return sizeRadius; }

    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<::PlayerMovement> playerMovement;
    // Filled by the first successful Health() call.
    platform::Ref<IUnitHealth> health;
};
