/*
 * Keeps the tuning of a guarding unit apart from its running state. The ranges, reward and sound
 * go through Fields, while the spot, the chasing and returning flags and the scene references stay
 * private and can be read from outside only in part, through const getters. Behaviour is divided
 * among coroutines for the main loop, the chase, the way home and the hiding.
 */
#pragma once
#include "creatures/HitFlash.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "player/units/UnitBase.h"

class AINavmeshMovementController;
class InGameControllerBase;
class SoundEventConfig;
class UnitHealthBar;
class UserUnit;
struct HealthChangeEvent;
namespace platform {
class Animator;
class CharacterController;
}  // namespace platform

// A guard: stands on its spot until the player comes within agrRange during play, chases him, and walks back once
// the chase has taken it farther than goHomeRange from its spot. Killing it pays killMoneyReward.
class ZombiePassiveController : public UnitBase {
public:
    static constexpr float CHASE_DELAY = 0.3f;
    static constexpr float HOME_CHECK_DELAY = 0.5f;
    static constexpr float FOLLOW_MOVE = 0.2f;
    static constexpr float AT_HOME = 0.5f;

    platform::Ref<platform::Animator> selfAnimator;
    float agrRange = 4;
    // Measured from the guard's spot, while agrRange is about the player's nearness. Keep it the
    // larger of the two: with 4 and 8, a guard on its spot can walk the 4 units to a player who
    // stands still and not be called home on the way.
    float goHomeRange = 8;
    int killMoneyReward = 10;
    SoundEventConfig* killSoundC = nullptr;

    template <class V>
    void Fields(V& v) {
        // Base fields are visited first, then the guard's own by name. spawnPosition and the two
        // flags are left out, so a visitor never sees them.
        UnitBase::Fields(v);
        v("selfAnimator", selfAnimator);
        v("agrRange", agrRange);
        v("goHomeRange", goHomeRange);
        v("killMoneyReward", killMoneyReward);
        v("killSoundC", killSoundC);
    }

    const platform::Vector3& SpawnPosition() const { return spawnPosition; }
    bool IsChasing() const { return chasing; }
    bool IsReturning() const { return returning; }
    const HitFlash& Flash() const { return hitFlash; }
    UnitHealthBar* HealthBar() const { return healthBar.Get(); }

    void OnEnable() override;
    void Start() override;

private:
    platform::Routine BehaviourLoop();
    platform::Routine GoToPlayer();
    platform::Routine GoToHome();
    platform::Routine WaitAndHide();
    void OnChangeHealth(const HealthChangeEvent& event);
    bool Alive();
    float DistanceToPlayer() const;
    platform::Vector3 PlayerPosition() const;

    HitFlash hitFlash;
    platform::Ref<UnitHealthBar> healthBar;
    platform::Ref<InGameControllerBase> inGameController;
    platform::Ref<AINavmeshMovementController> movementController;
    platform::Ref<platform::CharacterController> characterController;
    platform::Ref<UserUnit> userUnit;
    platform::Vector3 spawnPosition{0};
    bool chasing = false;
    bool returning = false;
    bool started = false;
    platform::Subscription healthChanged;
};
