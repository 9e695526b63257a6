#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

#include <vector>

class BackPackController;
class CharacterSoundsController;
class ThingsPositionManager;
namespace platform {
class Transform;
}

// Throws the player's carried things away one by one while the player stands inside, faster and faster: the
// pause after a throw is that of the first stage whose upper count the visit's throws have not passed.
class TrashCanTrigger : public platform::Component {
public:
    static constexpr float THROW_FLIGHT_TIME = 0.5f;

    platform::Ref<platform::Transform> targeTransform;
    std::vector<float> thingsSpeedCoefficients{0.1f, 0.07f, 0.045f};
    std::vector<int> thingsCountAfterDestroyed{10, 18, 25};

    template <class V>
    void Fields(V& v) {
        v("targeTransform", targeTransform);
        v("thingsSpeedCoefficients", thingsSpeedCoefficients);
        v("thingsCountAfterDestroyed", thingsCountAfterDestroyed);
    }

    int DroppedThingsCount() const { return droppedThingsCount; }
    float CurrentDropSpeed() const { return currentDropSpeed; }
    // The pause that follows the given number of throws in one visit.
    float DropSpeedAfter(int thrown) const;

    void Awake() override;
    void OnTriggerEnter(platform::Collider* other) override;
    void OnTriggerExit(platform::Collider* other) override;

private:
    platform::Routine ThrowRoutine();
    void ThrowTop();
    float SpeedOfStage(size_t stage) const;

    platform::Ref<BackPackController> backPackController;
    platform::Ref<ThingsPositionManager> positionManager;
    platform::Ref<CharacterSoundsController> soundsController;
    platform::RoutineHandle throwing;
    int droppedThingsCount = 0;
    float currentDropSpeed = 0;
};
