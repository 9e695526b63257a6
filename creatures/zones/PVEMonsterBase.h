#pragma once
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "player/combat/HealthChangeEvent.h"
#include "player/units/UnitBase.h"

#include <vector>

namespace platform {
class Animator;
class Material;
}  // namespace platform
class SoundEventConfig;
class UnitHealthBar;

// The hostile creature of monster zones: flashes red and flinches when hit, pays money when killed by a blow,
// sinks and shrinks away, and can be brought back for the next wave. Its steering comes from its AI.
class PVEMonsterBase : public UnitBase {
public:
    static constexpr float HIDE_SECONDS = 3.2f;
    static constexpr float FLASH_SECONDS = 0.3f;

    int rewardedGemsCount = 10;
    SoundEventConfig* gemsSoundConfig = nullptr;

    template <class V>
    void Fields(V& v) {
        UnitBase::Fields(v);
        v("rewardedGemsCount", rewardedGemsCount);
        v("gemsSoundConfig", gemsSoundConfig);
    }

    UnitHealthBar* HealthBar() const;
    void SetHealthBar(UnitHealthBar* bar);
    const platform::Vector3& SpawnPoint() const { return spawnPoint; }
    platform::Animator* Animator() const { return selfAnimator.Get(); }
    bool IsAlive();

    void Start() override;

    // Back at the point where it was created.
    void Ressurect();
    // Back at a point; the creation point stays.
    void Ressurect(const platform::Vector3& newSpawnPoint);
    // Dead at once, without reward: health 0 and the object off.
    void SetForceDead();

protected:
    void OnCreate() override;

private:
    void UseAnimator(platform::Animator* animator);
    void OnChangeHealth(const HealthChangeEvent& change);
    void OnDie(const HealthChangeEvent& change);
    void FlashRed();
    void PayReward();
    void SetBodyEnabled(bool enabled);
    platform::Routine Hide();

    platform::Ref<platform::Animator> selfAnimator;
    std::vector<platform::Ref<platform::Material>> materials;
    std::vector<platform::Color> ownColors;
    platform::Ref<UnitHealthBar> healthBar;
    platform::Vector3 spawnPoint{0};
    platform::RoutineHandle hiding;
    platform::Subscription animatorChanged, healthChanged, died;
};
