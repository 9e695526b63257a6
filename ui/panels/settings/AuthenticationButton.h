#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/Button.h"

// Offers a manual sign-in while the player is not signed in: the button is shown before a sign-in and after a
// failed one, hidden while one runs and once it has succeeded.
class AuthenticationButton : public platform::Component {
public:
    platform::Ref<platform::Button> button;

    template <class V>
    void Fields(V& v) {
        v("button", button);
    }

    void OnEnable() override;
    void OnDisable() override;
    // A manual sign-in, without the check for the platform's service.
    void OnClickAuthenticate();

private:
    void UpdateButton();

    platform::Subscription stateChanged_;
};
