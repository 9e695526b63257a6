#pragma once
#include "frame/states/GameState.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

class Outline;
class Thing;
namespace platform {
class GameObject;
}

// Next to a backpack: carried things of kinds marked for it get an outline while they are carried; at the end of
// the level every outline under the carrier goes.
class ThingsOutlineController : public platform::Component {
public:
    platform::Ref<Outline> baseOutline;
    float delayToDestroyOutline = 0.2f;  // not read

    template <class V>
    void Fields(V& v) {
        v("baseOutline", baseOutline);
        v("delayToDestroyOutline", delayToDestroyOutline);
    }

    void Start() override;

    void AddOutline(Thing* thing);
    void RemoveOutline(Thing* thing);
    bool AbleUseOutline(const Thing* thing) const;
    // Equipment visuals: an outline like the base one on the element.
    void AddOutlineOnSceneObject(platform::GameObject* element);
    void OnChangeInGameState(GameState state);

private:
    platform::Subscription addedSubscription, removedSubscription, stateSubscription;
};
