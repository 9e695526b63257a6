/*
 * Shows the joystick and lets it respond only while the game state is InGame and joystickAvailable
 * is set. Start, state changes and SetJoystickAvailable all lead to UpdateJoystick, which works
 * out the result afresh.
 */
#include "player/units/JoystickController.h"

#include "frame/states/InGameContext.h"
#include "frame/states/InGameControllerBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "ui/panels/base/PanelHider.h"
#include "ui/widgets/VisibleFloatingJoystick.h"

BLOCKYARD_REGISTER(JoystickController);

void JoystickController::Start() {
    // A joystick of another type gives null here, and UpdateJoystick then does nothing.
    if (!joystick) joystick = dynamic_cast<VisibleFloatingJoystick*>(InGameContext::Find<Joystick>());
    panelHider = joystick ? joystick->GetComponent<PanelHider>() : nullptr;
    inGameController = InGameContext::Find<InGameControllerBase>();
    if (inGameController)
        stateSubscription =
            inGameController->OnChangeInGameState.Subscribe([this](GameState state) { OnChangeInGameState(state); });
    // Applies the current state at once, including a value set before Start, when UpdateJoystick
    // had nothing to work on.
    UpdateJoystick();
}

void JoystickController::SetJoystickAvailable(bool value) {
    joystickAvailable = value;
    UpdateJoystick();
}

void JoystickController::OnChangeInGameState(GameState) {
    UpdateJoystick();
}

void JoystickController::UpdateJoystick() {
    if (!joystick || !inGameController) return;
    const bool available = inGameController->GameState() == GameState::InGame && joystickAvailable;
    // Interactability is set even when the joystick has no PanelHider.
    joystick->SetIsInteractable(available);
    if (!panelHider) return;
    if (available)
        panelHider->Show(this, false);
    else
        panelHider->Hide(this, true);
}
