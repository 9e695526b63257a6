#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "player/units/IUnit.h"

class SoundEventConfig;
class VibrationEventConfig;

// The base of every unit but the player: listed in the scene's units while it lives, radius from its capsule.
class UnitBase : public platform::Component, public IUnit {
public:
    float sizeRadius = 0;
    SoundEventConfig* soundHitConfig = nullptr;
    VibrationEventConfig* vibroHitConfig = nullptr;

    template <class V>
    void Fields(V& v) {
        v("soundHitConfig", soundHitConfig);
        v("vibroHitConfig", vibroHitConfig);
    }

    platform::GameObject* GetGameObject() const override { return gameObject(); }
    platform::Transform* GetTransform() const override { return transform(); }
    IUnitHealth* Health() override;
    ::UnitKind UnitKind() const final { return GetUnitKind(); }
    ::PlayerMovement* PlayerMovement() override;
    float SizeRadius() const override { return sizeRadius; }
    void SetSizeRadius(float value) { sizeRadius = value; }

    // Enemy unless a kind of unit says otherwise.
    virtual ::UnitKind GetUnitKind() const { return ::UnitKind::Enemy; }
    // The capsule's radius, or 0 without one.
    float CalculateRadius() const;
    // The hit sound on the global receiver, then the hit vibration.
    void PlayHit();

    void Awake() override { OnCreate(); }
    void OnDestroy() override { OnRemove(); }

protected:
    // Joins the unit list and takes the radius.
    virtual void OnCreate();
    // Leaves the unit list.
    virtual void OnRemove();

private:
    platform::Ref<IUnitHealth> health;
    platform::Ref<::PlayerMovement> playerMovement;
};
