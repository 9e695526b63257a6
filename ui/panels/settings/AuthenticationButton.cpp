/*
 * Shows or hides the sign-in button by the authentication controller's state, listening for
 * changes only while the component is enabled.
 */
#include "ui/panels/settings/AuthenticationButton.h"

#include "frame/Game.h"
#include "frame/cloud/AuthenticationController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(AuthenticationButton);
BLOCKYARD_REGISTER_METHOD(AuthenticationButton, OnClickAuthenticate);

using State = AuthenticationController::AuthenticationState;

void AuthenticationButton::OnEnable() {
    if (::AuthenticationController* auth = Game::AuthenticationController())
        stateChanged_ = auth->OnChangeState.Subscribe([this](State) { UpdateButton(); });
    // Catches up with a state that changed while the component was disabled and unsubscribed.
    UpdateButton();
}

void AuthenticationButton::OnDisable() {
    stateChanged_.Reset();
}

void AuthenticationButton::UpdateButton() {
    if (!button) return;
    ::AuthenticationController* auth = Game::AuthenticationController();
    // Without a controller the state counts as NoN, so the button is shown.
    const State state = auth ? auth->State() : State::NoN;
    button->gameObject()->SetActive(state == State::NoN || state == State::Failed);
}

void AuthenticationButton::OnClickAuthenticate() {
    if (::AuthenticationController* auth = Game::AuthenticationController()) auth->StartAuthentication(false, true);
}
