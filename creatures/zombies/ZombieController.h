/*
 * Declares a raider whose state, countdowns and targets change from three sides: its own Update,
 * the sighting callback from the invoker, and health events. Start must run first, since it
 * fetches the movement and drop parts and calls SetHome. Other scene objects are held through Ref
 * and looked up again before use, because they can vanish while the zombie lives.
 */
#pragma once
#include "creatures/HitFlash.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/nav/NavMeshHit.h"
#include "platform/nav/NavMeshPath.h"
#include "player/units/UnitBase.h"

#include <vector>

class AINavmeshMovementController;
class BackPackController;
class DropItemController;
class FactoryController;
class FarmController;
class SoundEventConfig;
class UnitHealthBar;
class ZombieBecameVisualInvoker;
struct HealthChangeEvent;
namespace platform {
class Animator;
class CharacterController;
}  // namespace platform

// A raider: walks up to the player, and once noticed carries off what factories made and farms hold into its own
// backpack, then goes home and leaves the level. Every hit drops one thing it carries; killed, it drops all and pays.
class ZombieController : public UnitBase {
public:
    // Update's own path runs in this order; SetHome puts the zombie back to FindPlayer.
    enum class ZombieStates { FindPlayer = 0, PickResources = 1, ReturnHome = 2 };

    static constexpr float FIND_PLAYER_DELAY = 0.3f;
    static constexpr float PICK_RESOURCES_DELAY = 0.4f;
    static constexpr float RETURN_HOME_DELAY = 0.3f;
    static constexpr float NOTICE_WAIT = 2;

    platform::Ref<platform::Animator> selfAnimator;
    // The default 50 is about 7.1 units; it applies to a zombie a camera has seen.
    float maxDistanceToBecameVisibleOnVisible = 50;  // squared
    // Squared too: 10 is about 3.2 units, and within it no sighting is needed.
    float sqrDistanceToGetNotified = 10;
    platform::Ref<ZombieBecameVisualInvoker> visualInvoker;
    platform::Ref<BackPackController> backPack;
    // Seconds to stand at home before leaving, counted down in steps of RETURN_HOME_DELAY.
    float timeToExit = 3;
    int rewardedGemsCount = 10;
    SoundEventConfig* soundConfig = nullptr;

    template <class V>
    void Fields(V& v) {
        UnitBase::Fields(v);
        v("selfAnimator", selfAnimator);
        v("maxDistanceToBecameVisibleOnVisible", maxDistanceToBecameVisibleOnVisible);
        v("sqrDistanceToGetNotified", sqrDistanceToGetNotified);
        v("visualInvoker", visualInvoker);
        v("backPack", backPack);
        v("timeToExit", timeToExit);
        v("rewardedGemsCount", rewardedGemsCount);
        v("soundConfig", soundConfig);
    }

    void SetHome();
    void OnBecameVisibleToPlayer();
    void FinishFindPlayerStep();
    void ReturnBackHome();
    // Both searches steer to the target they find or still hold, and return false when they end
    // without one that has something to take.
    bool FindBestFactory();
    bool FindBestFarm();
    // Drops the top thing carried beside the zombie; false when it carries nothing.
    bool SpawnItem();

    ZombieStates CurrentState() const { return currentState; }
    const platform::Vector3& HomePosition() const { return homePosition; }
    bool IsSighted() const { return isVisible; }
    FactoryController* TargetFactory() const { return targetFactory.Get(); }
    FarmController* TargetFarm() const { return targetFarm.Get(); }
    // Every factory and farm of the scene, inactive ones too, collected on first use.
    const std::vector<platform::Ref<FactoryController>>& Factories();
    const std::vector<platform::Ref<FarmController>>& Farms();
    const HitFlash& Flash() const { return hitFlash; }
    UnitHealthBar* HealthBar() const { return healthBar.Get(); }

    void Start() override;
    void Update() override;

private:
    void OnChangeHealth(const HealthChangeEvent& event);
    void OnDie(const HealthChangeEvent& event);
    platform::Routine WaitAndHide();
    platform::Routine WaitAndFinishFindPlayer();
    void UpdateFindPlayer();
    void UpdatePickResources();
    void UpdateReturnHome();
    void Leave();
    bool Reachable(const platform::Vector3& goal, float sampleDistance);
    platform::Vector3 NearestOnMesh(const platform::Vector3& point, float distance);
    platform::Vector3 PlayerPosition() const;

    HitFlash hitFlash;
    platform::Ref<UnitHealthBar> healthBar;
    platform::Vector3 homePosition{0};
    ZombieStates currentState = ZombieStates::FindPlayer;
    // Seconds left to the next check; shared by the three states.
    float nextUpdateDelay = 0;
    platform::Ref<platform::Transform> playerTransform;
    // Seen by a camera while the player was still too far; cleared when the wait starts from
    // UpdateFindPlayer.
    bool isVisible = false;
    platform::Ref<FactoryController> targetFactory;
    platform::Ref<FarmController> targetFarm;
    // Set from timeToExit on the way home; at zero or below UpdateReturnHome does nothing, so
    // Leave isn't started again.
    float exitTime = 0;
    platform::Ref<DropItemController> dropItemController;
    platform::Ref<AINavmeshMovementController> movementController;
    platform::Ref<platform::CharacterController> characterController;
    std::vector<platform::Ref<FactoryController>> factories;
    std::vector<platform::Ref<FarmController>> farms;
    // Reused by each reach test, so its corners hold until the next one.
    platform::NavMeshPath navMeshPath;
    platform::NavMeshHit navmeshHit;
    // The capsule's own value, kept while SetHome holds it at zero.
    float stepOffset = 0;
    platform::Subscription healthChanged, died;
};
