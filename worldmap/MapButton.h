#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace platform {
class GameObject;
}

// The HUD button of building levels that opens the world map, present once the player has reached the first map
// level. Its alert mark lights up when a biome's income is worth claiming; its hint finger points at it once a
// biome is full, and when the insufficient-funds panel sends the player to the map.
class MapButton : public platform::Component {
public:
    static constexpr float FINGER_PAUSE = 60;

    platform::Ref<platform::GameObject> alertObject;
    platform::Ref<platform::GameObject> tutorialFinger;
    float fingerTime = 2;  // scaled seconds the finger stays each time

    template <class V>
    void Fields(V& v) {
        v("alertObject", alertObject);
        v("tutorialFinger", tutorialFinger);
        v("fingerTime", fingerTime);
    }

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    void LoadWorldMap();
    void ShowFinger();

private:
    platform::Routine AlertRoutine();
    platform::Routine FingerRoutine();
    platform::Routine HideFingerLater();

    bool present_ = false;
    platform::RoutineHandle fingerHideRoutine;
    platform::Subscription asked_;
};
