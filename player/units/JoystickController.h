#pragma once
#include "frame/states/GameState.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

class InGameControllerBase;
class PanelHider;
class VisibleFloatingJoystick;

// Makes the level's joystick usable and visible only while the level is played (and while it is available).
class JoystickController : public platform::Component {
public:
    platform::Ref<VisibleFloatingJoystick> joystick;
    bool joystickAvailable = true;

    template <class V>
    void Fields(V& v) {
        v("joystick", joystick);
        v("joystickAvailable", joystickAvailable);
    }

    void Start() override;

    bool JoystickAvailable() const { return joystickAvailable; }
    void SetJoystickAvailable(bool value);
    void UpdateJoystick();
    void OnChangeInGameState(GameState newState);

private:
    platform::Ref<PanelHider> panelHider;
    platform::Ref<InGameControllerBase> inGameController;
    platform::Subscription stateSubscription;
};
