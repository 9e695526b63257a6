#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

#include <limits>
#include <optional>

class BackPackController;
class GroundItemController;
class GroundItemPickUpUnit;
class OnTriggerObserver;
class PlayerMovement;
namespace platform {
class Animator;
class Collider;
}  // namespace platform

// Two racers bump on the floor: the one carrying fewer is pushed away and up, loses control for a moment, drops
// everything as neutral things, cannot pick up for a second and cannot be knocked over again for a while. Never
// on a bridge.
class CharacterStunController : public platform::Component {
public:
    static constexpr const char* FALL_KEY = "Fall";

    float impulseValue = 10;
    float damping = 8;
    float lockInputDelay = 1;
    float stunImmuneTime = 2;

    template <class V>
    void Fields(V& v) {
        v("impulseValue", impulseValue);
        v("damping", damping);
        v("lockInputDelay", lockInputDelay);
        v("stunImmuneTime", stunImmuneTime);
    }

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(platform::Collider* other) override;
    void OnTriggerExit(platform::Collider* other) override;

    bool IsStuned() const;
    bool CanBeStunned() const;
    bool LockedByBridge() const { return bridgeTriggers > 0; }
    const platform::Vector3& Impact() const { return impact; }

    // Knocks this racer over, pushed away from the other one.
    void DoGraaz(CharacterStunController* other);
    void AddImpact(platform::Vector3 dir, float force);
    void UpdateAnimator();
    // The stun trigger met another collider.
    void OnContact(platform::Collider* other);

private:
    platform::Animator* FindAnimator();

    platform::Ref<PlayerMovement> playerMovement;
    platform::Ref<BackPackController> backPackController;
    platform::Ref<GroundItemPickUpUnit> groundItemPickUpUnit;
    platform::Ref<GroundItemController> groundItemController;
    platform::Vector3 impact{0};
    float lockInputTime = std::numeric_limits<float>::lowest();
    float immuneTime = std::numeric_limits<float>::lowest();
    int bridgeTriggers = 0;
    std::optional<bool> animatorValue;
    platform::Subscription contact_;
};
