#pragma once
#include "economy/things/Thing.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tween/AnimationCurve.h"

#include <functional>
#include <optional>
#include <vector>

namespace platform {
class Transform;
}

// Flies things between owners: every flight of the level in one list, advanced in the late frame step along a
// height arc, ending attached to the new owner at an exact local pose.
class ThingsPositionManager : public platform::Component {
public:
    void Awake() override;
    void OnDestroy() override;
    using ArriveCallback = std::function<void(const ThingPtr&)>;

    // One flight.
    class Task {
    public:
        ThingPtr Target;
        platform::Ref<platform::Transform> NewOwner;
        platform::Vector3 LocalPosition{0, 0, 0};
        platform::Vector3 LocalRotation{0, 0, 0};  // Euler degrees
        platform::Vector3 LocalScale{1, 1, 1};
        float FlyTime = 0;
        bool PunchOnEnd = true;
        ArriveCallback OnArrive;
        const platform::AnimationCurve* YCurve = nullptr;

        float factor = 0;
        platform::Vector3 startPosition{0, 0, 0};
        platform::Quaternion startRotation{1, 0, 0, 0};
        platform::Vector3 startScale{1, 1, 1};
        // Euler(LocalRotation), made once when the flight starts.
        platform::Quaternion localRotationQuaternion{1, 0, 0, 0};

        bool IsValid() const { return Target != nullptr; }
        bool IsCanComplete() const { return factor >= 1; }
        void Start();
        void Update(float dt);
        void Complete();
    };

    static constexpr float MIN_FLY_TIME = 0.1f;

    float defaultFlyTime = 0.5f;
    platform::AnimationCurve yCurve;

    template <class V>
    void Fields(V& v) {
        v("defaultFlyTime", defaultFlyTime);
        v("yCurve", yCurve);
    }

    // Starts a flight of the thing to the owner (world space without one), replacing any flight it is on; the
    // replaced flight's OnArrive never runs.
    void MoveToNewOwner(const ThingPtr& target, platform::Transform* newOwner, const platform::Vector3& localPosition,
                        const platform::Vector3& localRotation,
                        std::optional<platform::Vector3> localScale = std::nullopt,
                        std::optional<float> customFlyTime = std::nullopt, bool punchOnEnd = true,
                        ArriveCallback onArrive = nullptr);
    bool Contains(const Thing* target) const;
    // Running flights.
    int TaskCount() const;

    void LateUpdate() override;

private:
    std::vector<Task> tasks;
};
